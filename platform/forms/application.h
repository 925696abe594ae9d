#pragma once

namespace Forms {

class Form;

class Application {
public:
    // Shows the window and runs the event loop on the calling thread until the window has
    // been closed, then tears the window down.
    static void Run(Form& mainForm);

private:
    // The platform's part, defined in its folder: the event loop, run until the window has
    // been closed.
    static void RunEventLoop(Form& mainForm);
};

} // namespace Forms
