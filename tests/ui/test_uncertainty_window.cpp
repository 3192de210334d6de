// The uncertainty window from the heat-transfer tab: before a calculation it
// says what to do first; after one it shows the bands, the duty line, the
// shares and a histogram of the duty, the same as the batch tool computes.
#include "UiFixture.h"
#include "ui/UncertaintyDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

using kv::ui::UncertaintyDialog;
using kvui_test::Window;

class TestUncertaintyWindow : public QObject {
    Q_OBJECT

private slots:
    void beforeACalculationItSaysWhatToDo()
    {
        Window win;
        win.w->openDataFile(KV_SOURCE_DATA_DIR "/priklady/voda-voda.dat");
        bool seen = false;
        kvui_test::onNextModal<UncertaintyDialog>([&](UncertaintyDialog* d) {
            seen = true;
            QVERIFY(!d->result());
            QVERIFY(
                d->findChild<QLabel*>(QStringLiteral("lblNejistotaStav"))->text().contains(QStringLiteral("Nejprve")));
            d->accept();
        });
        auto* b = win.w->findChild<QPushButton*>(QStringLiteral("cmdNejistota"));
        QVERIFY(b);
        b->click();
        QVERIFY(seen);
    }

    void afterACalculationItShowsTheBands()
    {
        Window win;
        win.w->openDataFile(KV_SOURCE_DATA_DIR "/priklady/voda-voda.dat");
        QTest::mouseClick(win.get<QPushButton>("cmdVypoc"), Qt::LeftButton);
        bool seen = false;
        kvui_test::onNextModal<UncertaintyDialog>([&](UncertaintyDialog* d) {
            seen = true;
            QVERIFY(d->result() && d->result()->ok());
            const auto& r = *d->result();
            QCOMPARE(r.samples, 2000);
            QCOMPARE(r.converged, 2000);
            auto* bands = d->findChild<QTableWidget*>(QStringLiteral("tblPasma"));
            QCOMPARE(bands->rowCount(), 9);
            // The duty row: the rating's value, then 5 %, median, 95 % rising.
            const double p5 = bands->item(0, 2)->text().toDouble(), med = bands->item(0, 3)->text().toDouble(),
                         p95 = bands->item(0, 4)->text().toDouble();
            QVERIFY(p5 < med && med < p95);
            QVERIFY(std::fabs(med / win.k->Q - 1) < 0.02);
            QVERIFY(d->findChild<QTableWidget*>(QStringLiteral("tblPodily"))->rowCount() >= 4);
            QVERIFY(
                d->findChild<QLabel*>(QStringLiteral("lblNejistotaVykon"))->text().contains(QStringLiteral("90 %")));
            QCOMPARE(d->findChild<kv::ui::UncertaintyHistogram*>(QStringLiteral("picHistogram"))->barCount(), 30);
            // Fewer samples, another seed: computed again.
            d->findChild<QSpinBox*>(QStringLiteral("spnVzorky"))->setValue(500);
            d->findChild<QSpinBox*>(QStringLiteral("spnSemeno"))->setValue(9);
            d->findChild<QPushButton*>(QStringLiteral("cmdNejistotaSpust"))->click();
            QCOMPARE(d->result()->samples, 500);
            QCOMPARE(d->result()->seed, uint64_t{9});
            const QStringList clashes = kvui_test::mnemonicClashes(d);
            QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
            d->accept();
        });
        win.w->findChild<QPushButton*>(QStringLiteral("cmdNejistota"))->click();
        QVERIFY(seen);

        // An edited input makes the results stale: no band around them.
        win.type("txtPar(0)", QStringLiteral("7"));
        seen = false;
        kvui_test::onNextModal<UncertaintyDialog>([&](UncertaintyDialog* d) {
            seen = true;
            QVERIFY(!d->result());
            d->accept();
        });
        win.w->findChild<QPushButton*>(QStringLiteral("cmdNejistota"))->click();
        QVERIFY(seen);
    }
};

QTEST_MAIN(TestUncertaintyWindow)
#include "test_uncertainty_window.moc"
