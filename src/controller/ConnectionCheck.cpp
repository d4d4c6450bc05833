#include "ConnectionCheck.h"

#include "ComTypes.h"
#include "PlatformChecks.h"
#include "RegisterMap.h"

#include <algorithm>
#include <cstdio>

namespace {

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

std::string FillPattern(const std::string& pattern, const std::vector<std::string>& args) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const size_t n = i + 1 < pattern.size() ? static_cast<size_t>(pattern[i + 1] - '1') : 9;
    if (pattern[i] == '%' && n < args.size()) {
      out += args[n];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

TFinding MakeFinding(TFindingKind kind, std::vector<TPhrase> phrases, std::vector<std::string> commands) {
  TFinding f(kind, "", std::move(commands));
  for (const auto& p : phrases) f.Text += FillPattern(p.Pattern, p.Args);
  f.Phrases = std::move(phrases);
  return f;
}

TPhrase PortsThereNow(const std::vector<std::string>& ports) {
  std::string list;
  for (const auto& port : ports) list += (list.empty() ? "" : ", ") + port;
  return {Finding::Phrase(" Ports there now: %1."), {list}};
}

TFinding OpenFailed(const std::string& path, const std::string& reason) {
  return MakeFinding(fkOpenFailed, {{Finding::Phrase("%1 cannot be opened: %2"), {path, reason}}});
}

std::string OpenFailureMessage(const std::string& path, const std::string& message, const TCheckInput& in) {
  const auto findings = CheckPort(path, in);
  if (path.empty() || findings.empty() || findings.front().Kind != fkGone) return message;
  return message + "\r" + path + " is not there: its adapter is unplugged. Plug it in again.";
}

std::vector<TFinding> CheckOnePort(const std::string& path, const TCheckInput& in,
                                   const std::function<TProbeResult()>& probe) {
  auto findings = CheckPort(path, in);
  if (!findings.empty()) return findings;
  try {
    const TProbeResult result = probe();
    return {CheckReply(path, result.Reply, result.Count, result.Connected, in)};
  } catch (const EComError& e) {
    return CheckOpenFailure(path, e.what(), in);
  }
}

TFinding CheckReply(const std::string& path, const std::array<uint8_t, 3>& reply, int count, bool connected,
                    const TCheckInput& in) {
  if (connected) {
    std::vector<TPhrase> phrases{{Finding::Phrase("The controller answers on %1: the connection works."), {path}}};
    for (auto& note : ConnectedNote(path, in)) phrases.push_back(std::move(note));
    return MakeFinding(fkConnected, std::move(phrases));
  }
  if (count == 0)
    return MakeFinding(fkSilent, {{Finding::Phrase("Nothing comes back on %1. Check that the cable is plugged into the controller "
                                          "and turned the right way round, that the controller has power, and that "
                                          "this is the adapter's port."),
                                   {path}}});
  // The read command's own frame: "r" and the probe register. A line that returns what was sent
  // gives it back, and no third byte.
  const std::array<uint8_t, 2> frame = {'r', Transfer::ProbeRegister};
  if (count <= 2 && std::equal(reply.begin(), reply.begin() + count, frame.begin()))
    return MakeFinding(fkLoopBack,
                       {{Finding::Phrase("What is sent on %1 comes straight back: the cable is not connected to a controller, "
                                "or its transmit and receive lines are joined (a loop-back plug). Connect the cable "
                                "to the controller."),
                         {path}}});
  return MakeFinding(fkGarbled,
                     {{Finding::Phrase("Bytes come back on %1, but not a controller's reply (%2): another device is on this "
                              "port, or it runs at another line speed than 19200 baud. Check that the controller's "
                              "cable is on this adapter."),
                       {path, Hex(reply, count)}}});
}
