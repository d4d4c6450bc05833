#include "ComPort.h"

#include "TermParse.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

constexpr uint8_t WriteCommand = 0x77;  // "w"
constexpr uint8_t ReadCommand = 0x72;   // "r"
// Longest sleep between two calls of the wait hook during the pause.
constexpr auto WaitSlice = std::chrono::milliseconds(10);

}  // namespace

TComPort::TComPort() : FHandOver(std::make_shared<THandOverQueue>()) {}

TComPort::~TComPort() { Close(); }

std::string TComPort::Terminator() const { return FormatTerminator(FTermBytes); }

void TComPort::SetTerminator(const std::string& text) {
  FRxSearched = 0;  // the buffer has not been searched for the new terminator
  switch (ParseTerminator(text, FTermBytes)) {
    case TTermParse::tpOK: return;
    case TTermParse::tpIllegal: throw EComError(IllegalTerminatorMessage);
    case TTermParse::tpEmpty: throw EComError(EmptyTerminatorMessage);
  }
}

void TComPort::SetGuiPoster(TGuiPoster post) { FHandOver->SetPoster(std::move(post)); }

void TComPort::ProcessHandOvers() { FHandOver->RunPending(); }

void TComPort::HoldHandOvers(bool hold) {
  FHandOver->SetHeld(hold);
  if (!hold) FHandOver->RunPending();
}

void TComPort::Open() {
  if (FPortOpen) return;
  auto thread = std::make_unique<TCommThread>(FPort, FModemLines);
  // The message starts with the component's own line, the system's reason on the lines after it.
  const auto fail = [this](TPhrases reason) {
    Record(TFrameRecord::frOpenFailed, English(reason));
    TPhrases message{{Message::Phrase("TCOMPORT : cannot open %1"), {FPort}}, Verbatim("\r")};
    message.insert(message.end(), reason.begin(), reason.end());
    throw EComError(std::move(message));
  };
  if (!thread->IsOpen()) fail(thread->OpenFailure());
  FBaud = 19200;
  if (TPhrases refused = thread->SetParams(FBaud, FDataBits, FParity, FStopBits); !refused.empty())
    fail(std::move(refused));
  thread->SetQueueSizes(FWinQSizeIn, FWinQSizeOut);
  thread->FReceiveHook = [this](uint32_t count) { DoReceive(count); };
  thread->FStatusHook = [this](uint32_t events, uint32_t status) { DoStatus(events, status); };
  FHandOver->Reset();
  thread->Start(FHandOver);
  FThread = std::move(thread);
  FPortOpen = true;
  Record(TFrameRecord::frOpen);
  if (auto handler = OnPortOpen) handler(*this);
}

void TComPort::Close() {
  if (!FPortOpen) return;
  FPortOpen = false;
  // Like the system's own close of a port with hang-up on close: the device on the line sees both
  // lines fall, also when the program ends.
  FThread->SetLine(LineDTR, false);
  FThread->SetLine(LineRTS, false);
  FThread->FReceiveHook = nullptr;
  FThread->FStatusHook = nullptr;
  FThread->StopThread();
  FThread->WaitFor();
  // Closed from a handler: the dispatch that called it is still running on this thread's stack
  // and uses the thread object until it returns.
  if (FHandOver->InsideCall()) FHandOver->KeepUntilCallsReturn(std::shared_ptr<TCommThread>(std::move(FThread)));
  FThread.reset();
  Record(TFrameRecord::frClose);
  if (auto handler = OnPortClose) handler(*this);
}

void TComPort::SetDTR(bool value) {
  if (FPortOpen) FThread->SetLine(LineDTR, value);
}

void TComPort::SetRTS(bool value) {
  if (FPortOpen) FThread->SetLine(LineRTS, value);
}

void TComPort::DoReceive(uint32_t count) {
  std::string data(count, '\0');
  data.resize(static_cast<size_t>(FThread->ReadBytes(data.data(), static_cast<int>(count))));
  auto callback = ReceiveCallBack;
  if (!FPortOpen || !callback) return;
  if (FReceiveMode == rmRAW) {
    callback(data);
    return;
  }
  FRxBuffer += data;
  std::string chunk;
  if (TakeChunk(FRxBuffer, FTermBytes, chunk, FRxSearched)) callback(chunk);
}

void TComPort::DoStatus(uint32_t events, uint32_t modemStatus) {
  // Each status tells whether the line was inactive before the change: after a single change,
  // true means the line has just become active.
  auto fire = [&](uint32_t event, const TStatusChanged& handler, uint32_t line) {
    if ((events & event) && handler) {
      auto call = handler;
      call((modemStatus & line) == 0);
    }
  };
  fire(evCts, OnCTSChanged, msCtsOn);
  fire(evDsr, OnDSRChanged, msDsrOn);
  fire(evRlsd, OnRLSDChanged, msRlsdOn);
  fire(evRing, OnRingChanged, msRingOn);
  if ((events & evErr) && OnError) {
    auto call = OnError;
    call(*this);
  }
}

void TComPort::Record(TFrameRecord::TKind kind, const std::string& reason) {
  if (!FFrameLog) return;
  TFrameRecord record;
  record.Kind = kind;
  record.Time = TFrameRecord::TClock::now();
  record.Text = FPort;
  record.Reason = reason;
  FFrameLog->Add(record);
}

// A register command's exchange, recorded in the frame log when there is one: the frame with the
// time it was handed to the device, the reply bytes with the time the last came or was given up.
// A wait hook that ends the command (the command line's Ctrl+C) leaves its part recorded too.
bool TComPort::SendFrame(const uint8_t* frame, int length) {
  if (!FFrameLog) return ExchangeFrame(frame, length);
  TFrameRecord record;
  record.Time = TFrameRecord::TClock::now();
  record.FrameLength = static_cast<uint8_t>(std::min(length, 3));
  std::copy_n(frame, record.FrameLength, record.Frame.begin());
  const auto add = [&](bool taken) {
    record.ReplyTime = TFrameRecord::TClock::now();
    record.FrameTaken = taken;
    record.Reply = FLastReply;
    record.ReplyCount = static_cast<uint8_t>(FLastReplyCount);
    FFrameLog->Add(record);
  };
  bool taken = false;
  try {
    taken = ExchangeFrame(frame, length);
  } catch (...) {
    add(true);
    throw;
  }
  add(taken);
  return taken;
}

// Sends a register command's frame, pauses and reads its three reply bytes into FLastReply. False
// when the frame could not be sent: no reply is then waited for. A reply can only belong to the
// frame just sent, so whatever came before it and is still waiting (a byte too many after the last
// reply, noise on the line) is discarded first. What the receive side has already taken (rmTERM's
// buffer) is its own and stays: no reply is read from it.
bool TComPort::ExchangeFrame(const uint8_t* frame, int length) {
  FLastReply = {};
  FLastReplyCount = 0;
  FThread->DiscardInput();
  if (FThread->WriteBytes(frame, length, FWaitHook) != length) return false;
  if (FWaitHook) {
    const auto end = std::chrono::steady_clock::now() + FCommandPause;
    for (;;) {
      FWaitHook();
      const auto left = end - std::chrono::steady_clock::now();
      if (left <= std::chrono::steady_clock::duration::zero()) break;
      std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, WaitSlice));
    }
  } else {
    std::this_thread::sleep_for(FCommandPause);
  }
  for (auto& slot : FLastReply)
    if (FThread->ReadBytes(&slot, 1, FWaitHook, FReplyWait) == 1) ++FLastReplyCount;
  return true;
}

bool TComPort::WriteRegister(uint8_t reg, uint8_t value) {
  const uint8_t frame[3] = {WriteCommand, reg, value};
  if (!FPortOpen) return false;
  return SendFrame(frame, sizeof frame);
}

bool TComPort::ReadRegister(uint8_t reg, uint8_t& value) {
  const uint8_t frame[2] = {ReadCommand, reg};
  if (!FPortOpen) return false;
  SendFrame(frame, sizeof frame);
  value = FLastReply[2];
  return true;
}
