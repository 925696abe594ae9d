#pragma once

namespace Forms {

class Form;

class Application {
public:
    // Shows the window and runs the event loop on the calling thread until the window has
    // been closed, then tears the window down.
    static void Run(Form& mainForm);
};

} // namespace Forms
