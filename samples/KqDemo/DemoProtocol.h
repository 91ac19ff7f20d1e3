// What the demo's main process and its worker agree on beyond the library's messages.
#pragma once

namespace DemoProtocol
{
/// The worker's program, beside the main program.
inline constexpr wchar_t kWorkerExe[] = L"KqDemoWorker.exe";
/// The work command that the main process gives.
inline constexpr wchar_t kWorkCommand[] = L"计算：一层墙体工程量";
/// The work command that ends the worker.
inline constexpr wchar_t kQuitCommand[] = L"退出";
/// Progress positions run from 0 to this value.
inline constexpr int kFullProgress = 100;
/// The result code of work done.
inline constexpr int kResultDone = 0;
} // namespace DemoProtocol
