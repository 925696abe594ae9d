// Each window element has one owner, whichever way the program ends; run under the
// sanitizers, a second delete or a leak fails the test.

#include "Form1.h"

#include "forms/application.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/picture_box.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

namespace {

enum class Ending {
    WindowClosed,
    DestroyedWhileShown,
    DisposedTwice,
    DestroyedUnshown,
    NestedControlsDestroyed,
    InnerControlDisposedFirst,
};

// A form holding a picture box that holds a button: children of children.
struct NestedForm {
    // Only the form is held by an owning pointer. Nothing here deletes box or button, so that is
    // left to the tree they join in the constructor.
    std::unique_ptr<Forms::Form> form = std::make_unique<Forms::Form>();
    Forms::PictureBox* box = new Forms::PictureBox();
    Forms::Button* button = new Forms::Button();

    NestedForm()
    {
        form->Controls().Add(box);
        box->Controls().Add(button);
    }
};

} // namespace

// Lets the enum travel in the QVariant behind addColumn and QFETCH. The macro specialises a Qt
// template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Ending)

class OwnershipTest : public QObject {
    Q_OBJECT

private slots:
    void everyEndingDeletesEachWindowOnce_data();
    void everyEndingDeletesEachWindowOnce();
    void addRefusesAControlItCannotTake_data();
    void addRefusesAControlItCannotTake();
};

void OwnershipTest::everyEndingDeletesEachWindowOnce_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::newRow("window closed, as Application::Run ends") << Ending::WindowClosed;
    QTest::newRow("destroyed while shown, without Dispose") << Ending::DestroyedWhileShown;
    QTest::newRow("Dispose twice, then destroyed") << Ending::DisposedTwice;
    QTest::newRow("destroyed without being shown") << Ending::DestroyedUnshown;
    QTest::newRow("controls within controls, destroyed") << Ending::NestedControlsDestroyed;
    QTest::newRow("inner control disposed before its form") << Ending::InnerControlDisposedFirst;
}

void OwnershipTest::everyEndingDeletesEachWindowOnce()
{
    QFETCH(Ending, ending);
    // Each case has a scope of its own, so its form is destroyed on leaving it, before the widgets
    // are counted below the switch.
    switch (ending) {
    case Ending::WindowClosed: {
        Pestrol::Form1 form;
        // Queued before Run, which blocks: the closure needs a running event loop, and constFirst
        // needs a top-level widget to exist by the time it fires.
        QTimer::singleShot(0, [] { QApplication::topLevelWidgets().constFirst()->close(); });
        Forms::Application::Run(form);
        break;
    }
    case Ending::DestroyedWhileShown: {
        Pestrol::Form1 form;
        form.Show();
        break;
    }
    case Ending::DisposedTwice: {
        Pestrol::Form1 form;
        form.Show();
        Forms::Form& asForm = form;
        asForm.Dispose();
        // The second call must find nothing left to delete, and the destructor at the end of the
        // scope then goes over the same form a third time.
        asForm.Dispose();
        break;
    }
    case Ending::DestroyedUnshown: {
        Pestrol::Form1 form;
        break;
    }
    case Ending::NestedControlsDestroyed: {
        NestedForm nested;
        nested.form->Show();
        break;
    }
    case Ending::InnerControlDisposedFirst: {
        NestedForm nested;
        nested.form->Show();
        // The innermost control goes first, then its holder, both while the form is still shown.
        // When nested is destroyed afterwards, the form must not delete either of them again.
        nested.button->Dispose();
        nested.box->Dispose();
        break;
    }
    }
    // allWidgets covers the whole process, so a widget left behind by an earlier row makes the
    // later rows fail too.
    QCOMPARE(QApplication::allWidgets().size(), 0);
}

enum class Refused {
    Null,
    InAnotherControl,
    AlreadyInThisOne,
    TheOwnerItself,
    AControlHoldingTheOwner,
    ADisposedControl,
};

Q_DECLARE_METATYPE(Refused)

void OwnershipTest::addRefusesAControlItCannotTake_data()
{
    QTest::addColumn<Refused>("refused");
    QTest::newRow("null") << Refused::Null;
    QTest::newRow("a control in another control") << Refused::InAnotherControl;
    QTest::newRow("a control already in this one") << Refused::AlreadyInThisOne;
    QTest::newRow("the owner itself") << Refused::TheOwnerItself;
    QTest::newRow("a control that holds the owner") << Refused::AControlHoldingTheOwner;
    QTest::newRow("a disposed control") << Refused::ADisposedControl;
}

void OwnershipTest::addRefusesAControlItCannotTake()
{
    QFETCH(Refused, refused);
    NestedForm nested;
    Forms::Form other;
    auto disposed = std::make_unique<Forms::Button>();
    // Disposed, yet still owned by the unique_ptr: the pointer passed to Add refers to a live
    // object, and the button's destructor runs after Dispose.
    disposed->Dispose();
    // Counted once the setup is complete, so that what changes the number afterwards is the
    // refused Add and not the making of these controls.
    const int widgetsBefore = static_cast<int>(QApplication::allWidgets().size());

    switch (refused) {
    case Refused::Null:
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, other.Controls().Add(nullptr));
        break;
    case Refused::InAnotherControl:
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, other.Controls().Add(nested.button));
        break;
    case Refused::AlreadyInThisOne:
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, nested.box->Controls().Add(nested.button));
        break;
    case Refused::TheOwnerItself:
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, other.Controls().Add(&other));
        break;
    case Refused::AControlHoldingTheOwner:
        // The form holds box and box holds button, so taking the form into button would close a
        // loop. Looking at button's direct parent alone would find box and miss the form.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, nested.button->Controls().Add(nested.form.get()));
        break;
    case Refused::ADisposedControl:
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, other.Controls().Add(disposed.get()));
        break;
    }
    // Nothing moved: every control still belongs where it did, so each is deleted once.
    QCOMPARE(static_cast<int>(QApplication::allWidgets().size()), widgetsBefore);
    // other starts empty and box starts with button alone. A duplicate let in by the case that
    // adds button to box again would make the second distance 2.
    QCOMPARE(std::distance(other.Controls().begin(), other.Controls().end()), 0);
    QCOMPARE(std::distance(nested.box->Controls().begin(), nested.box->Controls().end()), 1);
}

QTEST_MAIN(OwnershipTest)
#include "tst_ownership.moc"
