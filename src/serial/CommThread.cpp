/*
 * Runs an open serial device's line-event loop on a thread of its own and delivers each event on
 * the GUI thread. Execute waits on the device, keeps the event bits and prior modem status, then
 * blocks in Synchronize until DispatchEvents has run. Stopping is StopThread, which wakes queue
 * and device, then WaitFor.
 */
#include "CommThread.h"

#include "SerialSystem.h"

TCommThread::TCommThread(const std::string& portName, const TModemLinesFactory& lines) {
  FDevice = OpenPortDevice(portName, lines, FOpenFailure);
}

TCommThread::~TCommThread() {
  if (FThread.joinable()) {
    StopThread();
    WaitFor();
  }
}

TPhrases TCommThread::SetParams(uint32_t /*baud*/, uint8_t dataBits, TParity parity, TStopBit stopBits) {
  // The controller talks at 19200 baud only; the device always gets that speed.
  return FDevice->SetParams(dataBits, parity, stopBits);
}

void TCommThread::SetQueueSizes(uint32_t in, uint32_t out) { FDevice->SetQueueSizes(in, out); }

void TCommThread::SetLine(int line, bool on) { FDevice->SetLine(line, on); }

void TCommThread::Start(std::shared_ptr<THandOverQueue> handOver) {
  // Set before the thread starts, because Execute uses the queue from its first event.
  FHandOver = std::move(handOver);
  FThread = std::thread([this] { Execute(); });
}

void TCommThread::StopThread() {
  FReceiveHook = nullptr;
  if (FHandOver) FHandOver->RequestStop();
  FDevice->RequestStop();
}

void TCommThread::WaitFor() {
  if (!FThread.joinable()) return;
  // The thread may be blocked in Synchronize waiting for the GUI thread, so the queue must end
  // before the join.
  FHandOver->WaitForEnd();
  FThread.join();
}

void TCommThread::Execute() {
  SetEventThreadPriority(true);
  uint32_t events = 0, before = 0;
  while (FDevice->WaitEvents(events, before)) {
    FEventMask = events;
    FModemStatus = before;
    FHandOver->Synchronize([this] { DispatchEvents(); });
  }
  SetEventThreadPriority(false);
  FHandOver->ThreadEnded();
}

void TCommThread::DispatchEvents() {
  const uint32_t waiting = FDevice->InputWaiting();
  if (FEventMask & evRxChar) {
    if (auto hook = FReceiveHook) hook(waiting);
    // Mask 0x0009 calls the receive hook, then the status hook with 0x0008 alone.
    FEventMask &= ~evRxChar;
  }
  if (FEventMask != 0) {
    if (auto hook = FStatusHook) hook(FEventMask, FModemStatus);
  }
}

int TCommThread::ReadBytes(void* buffer, int count, const TWaitHook& wait, std::chrono::milliseconds limit) {
  if (count <= 0) return 0;
  return FDevice->Read(buffer, count, wait, limit);
}

void TCommThread::DiscardInput() { FDevice->DiscardInput(); }

int TCommThread::WriteBytes(const void* buffer, int count, const TWaitHook& wait) {
  return FDevice->Write(buffer, count, wait);
}
