/*
 * Shows the real Form1 and checks it through its Qt widgets: title and size, the place, text and
 * stacking of the controls, and the path of the Tab key. init() builds and shows a new form before
 * each test and each data row and waits until its window is active; cleanup() destroys it. The
 * expected places come from Form1Layout, which holds for the 5 x 13 font, so the test has to run
 * with that font.
 */
#include "Form1.h"
#include "form1_layout.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

QWidget* shownForm1()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("Form1"))
            return widget;
    return nullptr;
}

// A control of none of these three classes gives an empty string, which is also what the row for
// pictureBox1 expects.
QString textOf(QWidget* control)
{
    if (auto* button = qobject_cast<QPushButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* field = qobject_cast<QLineEdit*>(control))
        return field->text();
    return QString();
}

} // namespace

class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowIsNamedAndCaptionedForm1();
    void controlsAreNamedPlacedAndCaptioned_data();
    void controlsAreNamedPlacedAndCaptioned();
    void controlsAddedEarlierLieInFront();
    void tabChainRunsThroughButtonsAndFieldsAndWraps();

private:
    std::unique_ptr<Pestrol::Form1> form_;
    // Found anew by init() among Qt's top-level windows and not owned here.
    QWidget* window_ = nullptr;
};

void Form1Test::init()
{
    form_ = std::make_unique<Pestrol::Form1>();
    form_->Show();
    window_ = shownForm1();
    QVERIFY(window_);
    // Until a window is active QApplication::focusWidget() is null, and the tab test uses that
    // pointer without checking it.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void Form1Test::cleanup()
{
    form_.reset();
}

void Form1Test::windowIsNamedAndCaptionedForm1()
{
    QCOMPARE(window_->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(window_->size(), Form1Layout::ClientSize);
}

void Form1Test::controlsAreNamedPlacedAndCaptioned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::newRow("pictureBox1") << "pictureBox1" << Form1Layout::PictureBox << QString();
    QTest::newRow("button1") << "button1" << Form1Layout::Button1 << "kresli";
    QTest::newRow("label1") << "label1" << Form1Layout::Label1 << "R";
    QTest::newRow("label2") << "label2" << Form1Layout::Label2 << "G";
    QTest::newRow("label3") << "label3" << Form1Layout::Label3 << "B";
    QTest::newRow("t_r") << "t_r" << Form1Layout::TextR << "0";
    QTest::newRow("t_g") << "t_g" << Form1Layout::TextG << "0";
    QTest::newRow("t_b") << "t_b" << Form1Layout::TextB << "0";
    QTest::newRow("button2") << "button2" << Form1Layout::Button2 << "kresli2";
}

void Form1Test::controlsAreNamedPlacedAndCaptioned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    // Only direct children are searched, so the geometry compared below is relative to the window
    // itself.
    QWidget* control = window_->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(textOf(control), text);
    QVERIFY(control->isVisible());
}

void Form1Test::controlsAddedEarlierLieInFront()
{
    QStringList backToFront;
    // Qt lists sibling widgets from the bottom of the stack to the top, so pictureBox1 lies at the
    // back and button2 in front.
    for (QObject* child : window_->children())
        if (child->isWidgetType())
            backToFront << child->objectName();
    QCOMPARE(backToFront, (QStringList {"pictureBox1", "button1", "label1", "label2", "label3", "t_r", "t_g", "t_b", "button2"}));
}

void Form1Test::tabChainRunsThroughButtonsAndFieldsAndWraps()
{
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("button1"));
    QStringList reached;
    // There are five stops, so the fifth press must come back to button1. The focused widget is
    // asked for again each time, as the key has to go to where the last press led.
    for (int press = 0; press < 5; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, (QStringList {"t_r", "t_g", "t_b", "button2", "button1"}));
}

QTEST_MAIN(Form1Test)
#include "tst_form1.moc"
