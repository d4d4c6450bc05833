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
  if (connected)
    return {fkConnected, "The controller answers on " + path + ": the connection works." + ConnectedNote(path, in), {}};
  if (count == 0)
    return {fkSilent,
            "Nothing comes back on " + path +
                ". Check that the cable is plugged into the controller and turned the "
                "right way round, that the controller has power, and that this is the adapter's port.",
            {}};
  // The read command's own frame: "r" and the probe register. A line that returns what was sent
  // gives it back, and no third byte.
  const std::array<uint8_t, 2> frame = {'r', Transfer::ProbeRegister};
  if (count <= 2 && std::equal(reply.begin(), reply.begin() + count, frame.begin()))
    return {fkLoopBack,
            "What is sent on " + path +
                " comes straight back: the cable is not connected to a controller, or "
                "its transmit and receive lines are joined (a loop-back plug). Connect the cable to the "
                "controller.",
            {}};
  return {fkGarbled,
          "Bytes come back on " + path + ", but not a controller's reply (" + Hex(reply, count) +
              "): another device is on this port, or it runs at another line speed than 19200 baud. Check that "
              "the controller's cable is on this adapter.",
          {}};
}
