// A window with one button whose Click handler throws what the first argument names; the
// button is clicked as soon as the window is shown.
#include "forms/button.h"
#include "forms/form.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <stdexcept>
#include <string>

namespace {

class Thrower {
public:
    explicit Thrower(std::string kind) : kind_(std::move(kind)) {}

    void Throw(Runtime::Object*, const Runtime::EventArgs&)
    {
        if (kind_ == "runtime_error")
            throw std::runtime_error("the picture is lost\nfor good");
        throw 42;
    }

private:
    std::string kind_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    Thrower thrower(argc > 1 ? argv[1] : "");
    Forms::Form form;
    auto* button = new Forms::Button();
    button->SetName("thrower");
    button->SetSize(Drawing::Size(100, 30));
    button->Click += Runtime::EventHandler(&thrower, &Thrower::Throw);
    form.Controls().Add(button);
    form.Show();
    QTest::mouseClick(application.topLevelWidgets().first()->findChild<QPushButton*>(QStringLiteral("thrower")), Qt::LeftButton);
    return 0;
}
