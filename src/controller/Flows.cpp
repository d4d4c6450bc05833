#include "Flows.h"

#include "history/History.h"
#include "serial/ComTypes.h"
#include "serial/RegisterPort.h"

#include <algorithm>
#include <exception>

namespace Flows {

namespace {

// While a series waits for the next controller, a probe waits this long for each reply byte
// instead of the command's half second, so that an adapter with no controller behind it is probed
// about once a second rather than every three. An answering controller's reply comes within a few
// milliseconds of the 40 ms pause; a missed reply here only delays the write to the next probe.
constexpr auto WaitingReplyWait = std::chrono::milliseconds(100);

TOutcome Begun(const TCommand& command) {
  TOutcome outcome;
  outcome.Port.Path = command.Port;
  return outcome;
}

TEnd EndOf(Transfer::TOutcome outcome) {
  switch (outcome) {
    case Transfer::TOutcome::toDone: return TEnd::Done;
    case Transfer::TOutcome::toGarbled: return TEnd::Garbled;
    case Transfer::TOutcome::toFailed: break;
  }
  return TEnd::Failed;
}

// Opens the command's port and probes it; none when the controller did not answer.
std::unique_ptr<TSession> Answering(const TCommand& command) {
  auto session = command.Open(command.Port);
  if (!session->Probe()) return nullptr;
  return session;
}

// Keeps `profile` in the history as what the controller held, the port described as the history
// names its adapter. Empty when it was kept, else why not; never raises.
TPhrases Keep(const TCommand& command, History::TKind kind, const TSpedV4Device& profile, TOutcome& outcome) {
  if (!command.KeepHistory) return {};
  try {
    outcome.Port = DescribePort(command.Port);
    History::THistory history(command.HistoryFolder.empty() ? History::Folder() : command.HistoryFolder);
    outcome.Entries.push_back(
        history.Add(kind, command.Port, History::AdapterPart(outcome.Port.Description, outcome.Port.Adapter), profile));
    return {};
  } catch (const EPhrased& e) {
    return e.Phrases;
  } catch (const std::exception& e) {
    return {Verbatim(e.what())};
  }
}

// The checked Write: the history's newest entry for the command's adapter or port, and what
// differs between it and `held`. An entry that cannot be read is passed over for the next; a
// history that cannot be listed knows nothing (the backup's keeping then says why).
void Recall(const TCommand& command, const TSpedV4Device& held, TOutcome& outcome) {
  std::vector<History::TEntry> entries;
  try {
    const TPortEntry port = DescribePort(command.Port);
    entries = History::THistory(command.HistoryFolder.empty() ? History::Folder() : command.HistoryFolder).List();
    const std::string adapter = History::AdapterPart(port.Description, port.Adapter);
    while (const auto last = Compare::LastSeen(entries, History::PortPart(command.Port), adapter)) {
      TSpedV4Device seen;
      TTableStatus table = tsTaken;
      if (seen.LoadFromFile(last->Path, table) == 0 && table == tsTaken) {
        outcome.LastSeen = last;
        outcome.Changes = Compare::Between(seen, held);
        return;
      }
      std::erase_if(entries, [&](const History::TEntry& e) { return e.Path == last->Path; });
    }
  } catch (const std::exception&) {
  }
  outcome.FirstContact = true;
}

// The backup before a Write, in the Write's session: the controller's profile read into the
// history as a Read gives it. Done when it is kept. A checked Write recalls the history's last
// entry before the backup joins it, and stops (keeping nothing) when the two differ.
TEnd Backup(const TCommand& command, TSession& session, TOutcome& outcome) {
  Transfer::TRegisterFile regs{};
  const Transfer::TOutcome read = Transfer::ReadRegisters(session.Port(), regs, session.BackupProgress());
  session.TransferEnded();
  if (read != Transfer::TOutcome::toDone)
    return read == Transfer::TOutcome::toGarbled ? TEnd::BackupGarbled : TEnd::BackupFailed;
  TSpedV4Device held;
  held.Clear();
  Transfer::RegistersToProfile(regs, held);
  if (command.CheckChanges) Recall(command, held, outcome);
  if (!outcome.Changes.Same() && !command.Force) {
    // Nothing is written, so nothing is lost, and the backup is not kept: it would become the
    // newest entry, and the same Write run again would then find nothing changed and overwrite
    // what it has just refused to. Writing anyway reads and keeps it first.
    auto controller = std::make_shared<TSpedV4Device>();
    controller->Assign(held);
    outcome.Profile = controller;
    return TEnd::ChangedElsewhere;
  }
  outcome.Notes = Keep(command, History::hkRead, held, outcome);
  return outcome.Notes.empty() ? TEnd::Done : TEnd::BackupNotKept;
}

// Probes about once a second until the controller answers (`answering` true) or stops answering;
// false when the hooks' Pause ended the wait. Only the wait for an answer takes the short reply
// wait: the wait for the controller to go keeps the command's, so that a slow reply is never taken
// for an unplugged controller (which would write the same controller twice).
bool WaitFor(const TCommand& command, bool answering, const TSeriesHooks& hooks) {
  for (;;) {
    if (hooks.Stopping && hooks.Stopping()) return false;
    const auto next = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    TPhrases failure;
    bool answers = false;
    try {
      const auto session = command.Open(command.Port);
      if (answering) session->SetReplyWait(WaitingReplyWait);
      answers = session->Probe();
    } catch (const EComError& e) {
      failure = e.Phrases;
    }
    if (answers == answering) return true;
    if (hooks.Probed) hooks.Probed(failure);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - std::chrono::steady_clock::now());
    if (hooks.Pause(std::max(left, std::chrono::milliseconds(0)))) return false;
  }
}

}  // namespace

void AsWritten(const TSpedV4Device& written, TSpedV4Device& held) {
  Transfer::TRegisterFile regs{};
  Transfer::ProfileToRegisters(written, regs);
  held.Clear();
  Transfer::RegistersToProfile(regs, held);
}

TOutcome Test(const TCommand& command) {
  TOutcome outcome = Begun(command);
  if (Answering(command)) outcome.End = TEnd::Done;
  return outcome;
}

TOutcome Read(const TCommand& command, TSpedV4Device& profile, const std::function<void(const TSpedV4Device&)>& take) {
  TOutcome outcome = Begun(command);
  {
    const auto session = Answering(command);
    if (!session) return outcome;
    const Transfer::TOutcome read = Transfer::LoadFromDevice(session->Port(), profile, session->Progress());
    session->TransferEnded();
    outcome.End = EndOf(read);
    if (outcome.End != TEnd::Done) return outcome;
  }
  Transfer::FitAfterRead(profile);
  auto read = std::make_shared<TSpedV4Device>();
  read->Assign(profile);
  outcome.Profile = read;
  if (take) take(profile);
  outcome.Notes = Keep(command, History::hkRead, profile, outcome);
  return outcome;
}

TOutcome Write(const TCommand& command, const TSpedV4Device& profile, bool backup) {
  TOutcome outcome = Begun(command);
  {
    const auto session = Answering(command);
    if (!session) return outcome;
    if (backup) {
      outcome.End = Backup(command, *session, outcome);
      if (outcome.End != TEnd::Done) return outcome;
    }
    const Transfer::TOutcome written = Transfer::SaveToDevice(session->Port(), profile, session->Progress());
    session->TransferEnded();
    outcome.End = EndOf(written);
    if (outcome.End != TEnd::Done) return outcome;
  }
  auto held = std::make_shared<TSpedV4Device>();
  AsWritten(profile, *held);
  outcome.Profile = held;
  outcome.Notes = Keep(command, History::hkWrite, *held, outcome);
  return outcome;
}

TOutcome Verify(const TCommand& command, const TSpedV4Device& profile) {
  TOutcome outcome = Begun(command);
  Transfer::TRegisterFile expected{}, held{};
  Transfer::ProfileToRegisters(profile, expected);
  {
    const auto session = Answering(command);
    if (!session) return outcome;
    const Transfer::TOutcome read = Transfer::ReadRegisters(session->Port(), held, session->Progress());
    session->TransferEnded();
    outcome.End = EndOf(read);
    if (outcome.End != TEnd::Done) return outcome;
  }
  const uint8_t freq = Transfer::FrequencyRegister;
  if (held[freq] != expected[freq]) outcome.Differences.push_back({-1, expected[freq], held[freq]});
  for (int entry = 0; entry <= profile.LastIndex(); ++entry) {
    const int reg = Transfer::CurveRegister(entry);
    if (held[reg] != expected[reg]) outcome.Differences.push_back({entry, expected[reg], held[reg]});
  }
  return outcome;
}

std::vector<TFinding> Check(const TCommand& command, const TCheckInput& in) {
  if (command.Port.empty()) return CheckMachine(in);
  return CheckOnePort(command.Port, in, [&] {
    const auto session = command.Open(command.Port);
    const bool connected = session->Probe();
    return TProbeResult{session->Port().LastReply(), session->LastReplyCount(), connected};
  });
}

TPhrase SeriesSummary(const TSeriesCount& count) {
  return {Message::Phrase("%1 written, %2 failed"), {std::to_string(count.Written), std::to_string(count.Failed)}};
}

TSeriesCount WriteSeries(const TCommand& command, const TSpedV4Device& profile, bool backup,
                         const TSeriesHooks& hooks) {
  TSeriesCount count;
  for (;;) {
    if (hooks.Waiting) hooks.Waiting(true);
    if (!WaitFor(command, true, hooks)) return count;
    TOutcome outcome;
    try {
      outcome = Write(command, profile, backup);
    } catch (const EComError& e) {
      outcome = Begun(command);
      outcome.End = TEnd::NotOpened;
      outcome.Notes = e.Phrases;
    }
    (outcome.End == TEnd::Done ? count.Written : count.Failed)++;
    if (hooks.Written) hooks.Written(outcome);
    if (hooks.Counted)
      hooks.Counted({count.Written + count.Failed, std::chrono::system_clock::now(), std::move(outcome), count});
    if (hooks.Waiting) hooks.Waiting(false);
    if (!WaitFor(command, false, hooks)) return count;
  }
}

}  // namespace Flows
