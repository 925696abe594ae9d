#pragma once

// Where the toolkit falls short of what the program needs, and how the process makes up for
// it: each workaround names the Qt versions it was measured on and the test that pins it.
namespace Runtime::ToolkitWorkarounds {

// Before the toolkit starts.
void BeforeStart();

// Once WinMain has returned status: where the toolkit's teardown can hang, the process
// ends here with status, without it; elsewhere this returns.
void EndWhereTeardownHangs(int status);

} // namespace Runtime::ToolkitWorkarounds
