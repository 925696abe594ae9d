#include "forms/label_pairing.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// A field takes as its label the one on its row, to its left, and no other.
class LabelPairingTest : public QObject {
    Q_OBJECT

private slots:
    void fieldTakesOnlyTheLabelOnItsRowToItsLeft_data()
    {
        QTest::addColumn<QRect>("label");
        QTest::addColumn<bool>("paired");
        QTest::newRow("on the row, to the left") << QRect(312, 456, 24, 24) << true;
        QTest::newRow("on the row, to the right") << QRect(450, 456, 24, 24) << false;
        QTest::newRow("to the left, a row above") << QRect(312, 420, 24, 24) << false;
        QTest::newRow("to the left, a row below") << QRect(312, 488, 24, 24) << false;
        // The edges: a row shares at least one line of pixels, and the label may end
        // where the field begins.
        QTest::newRow("ending at the field's left edge") << QRect(328, 456, 24, 24) << true;
        QTest::newRow("one pixel into the field") << QRect(329, 456, 24, 24) << false;
        QTest::newRow("sharing the field's top line") << QRect(312, 433, 24, 24) << true;
        QTest::newRow("ending just above the field") << QRect(312, 432, 24, 24) << false;
        QTest::newRow("sharing the field's bottom line") << QRect(312, 475, 24, 24) << true;
        QTest::newRow("starting just below the field") << QRect(312, 476, 24, 24) << false;
    }

    void fieldTakesOnlyTheLabelOnItsRowToItsLeft()
    {
        QFETCH(QRect, label);
        QFETCH(bool, paired);
        QWidget window;
        auto* caption = new QLabel(QStringLiteral("R"), &window);
        caption->setGeometry(label);
        auto* field = new QLineEdit(&window);
        field->setGeometry(352, 456, 88, 20);

        Forms::PairFieldsWithLabels(window);
        QCOMPARE(caption->buddy() == field, paired);
    }
};

QTEST_MAIN(LabelPairingTest)
#include "tst_label_pairing.moc"
