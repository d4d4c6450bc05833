/*
 * Words the connection check's findings. CheckOnePort first takes CheckPort's obstacles, which are
 * seen without opening the port. Only when there are none does it run the caller's probe, and then
 * it turns the reply into one finding through CheckReply, or an open error into CheckOpenFailure's
 * findings. MakeFinding gives every finding both its translatable phrases and their English text.
 */
#include "ConnectionCheck.h"

#include "PlatformChecks.h"
#include "RegisterMap.h"
#include "serial/ComTypes.h"

#include <algorithm>
#include <cstdio>

namespace {

// At most three bytes are written, however large count is; for example bytes 1F and A0 with count
// 2 give "1F A0", and a count of 0 or less gives "".
std::string Hex(const std::array<uint8_t, 3>& reply, int count) {
  std::string text;
  for (int i = 0; i < count && i < 3; ++i) {
    char b[4];
    std::snprintf(b, sizeof b, "%02X", reply[static_cast<size_t>(i)]);
    if (i) text += ' ';
    text += b;
  }
  return text;
}

}  // namespace

TFinding MakeFinding(TFindingKind kind, std::vector<TPhrase> phrases, std::vector<std::string> commands) {
  // Text is made from the phrases before they are moved into the finding.
  TFinding f(kind, English(phrases), std::move(commands));
  f.Phrases = std::move(phrases);
  return f;
}

TPhrase PortsThereNow(const std::vector<std::string>& ports) {
  std::string list;
  for (const auto& port : ports) list += (list.empty() ? "" : ", ") + port;
  return {Finding::Phrase(" Ports there now: %1."), {list}};
}

TFinding OpenFailed(const std::string& path, const TPhrases& reason) {
  TPhrases phrases{{Finding::Phrase("%1 cannot be opened:"), {path}}, Verbatim(" ")};
  for (const auto& p : reason) {
    TPhrase said = p;
    // Only carriage returns in the arguments become spaces, which keeps the reason on one line;
    // the patterns stay as they are.
    for (auto& arg : said.Args) std::replace(arg.begin(), arg.end(), '\r', ' ');
    phrases.push_back(std::move(said));
  }
  return MakeFinding(fkOpenFailed, std::move(phrases));
}

TPhrases OpenFailureMessage(const std::string& path, const EComError& error, const TCheckInput& in) {
  TPhrases message = error.Phrases;
  const auto findings = CheckPort(path, in);
  // The open error comes back unchanged unless the path is named and the first obstacle CheckPort
  // sees is fkGone.
  if (path.empty() || findings.empty() || findings.front().Kind != fkGone) return message;
  message.insert(message.end(),
                 {Verbatim("\r"), {Message::Phrase("%1 is not there: its adapter is unplugged. Plug it in again."), {path}}});
  return message;
}

std::vector<TFinding> CheckOnePort(const std::string& path, const TCheckInput& in,
                                   const std::function<TProbeResult()>& probe) {
  auto findings = CheckPort(path, in);
  // When an obstacle is found, the probe never runs.
  if (!findings.empty()) return findings;
  try {
    const TProbeResult result = probe();
    return {CheckReply(path, result.Reply, result.Count, result.Connected, in)};
  } catch (const EComError& e) {
    // Only EComError is turned into findings; any other exception goes on to the caller.
    return CheckOpenFailure(path, e.Phrases, in);
  }
}

TFinding CheckReply(const std::string& path, const std::array<uint8_t, 3>& reply, int count, bool connected,
                    const TCheckInput& in) {
  if (connected) {
    std::vector<TPhrase> phrases{{Finding::Phrase("The controller answers on %1: the connection works."), {path}}};
    for (auto& note : ConnectedNote(path, in)) phrases.push_back(std::move(note));
    return MakeFinding(fkConnected, std::move(phrases));
  }
  // Once the connected case is handled, a count of 0 means silence.
  if (count == 0)
    return MakeFinding(fkSilent, {{Finding::Phrase("Nothing comes back on %1. Check that the cable is plugged into the controller "
                                          "and turned the right way round, that the controller has power, and that "
                                          "this is the adapter's port."),
                                   {path}}});
  // The read command's own frame: "r" and the probe register. A line that returns what was sent
  // gives it back, and no third byte.
  const std::array<uint8_t, 2> frame = {'r', Transfer::ProbeRegister};
  // One byte 'r', or 'r' followed by the probe register, is an echo; three bytes are never taken
  // as one.
  if (count <= 2 && std::equal(reply.begin(), reply.begin() + count, frame.begin()))
    return MakeFinding(fkLoopBack,
                       {{Finding::Phrase("What is sent on %1 comes straight back: the cable is not connected to a controller, "
                                "or its transmit and receive lines are joined (a loop-back plug). Connect the cable "
                                "to the controller."),
                         {path}}});
  // Any other reply, such as three bytes from a device that is not the controller, is shown as its
  // hex bytes.
  return MakeFinding(fkGarbled,
                     {{Finding::Phrase("Bytes come back on %1, but not a controller's reply (%2): another device is on this "
                              "port, or it runs at another line speed than 19200 baud. Check that the controller's "
                              "cable is on this adapter."),
                       {path, Hex(reply, count)}}});
}
