// The analysis set-up window, offscreen, after a basic calculation of the shipped
// water-water exchanger.
#include "calc/Analyza.h"
#include "base/DataPaths.h"
#include "calc/CmdNactiD.h"
#include "calc/Commands.h"
#include "form/ProgramState.h"
#include "support/ScriptedIO.h"
#include "ui/frmAnal.h"

#include <cmath>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace kv;
using kv::ui::frmAnal;

class TestAnalysisWindow : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        resetProgramState();
        resetAnalState();
        io = std::make_unique<ScriptedIO>();
        f = std::make_unique<FormKV>();
        k = std::make_unique<KALVOST>();
        io->files.push_back(findDataFile("priklady/voda-voda.dat"));
        cmdNactiD(*f, *k);
        cmdVypoc(*f, *k);  // unknowns: both outlet temperatures and the heat duty
        QVERIFY(f->textOf("lblStav").find("iterací") != std::string::npos);
        io->clear();
    }
    void cleanup()
    {
        k.reset();
        f.reset();
        io.reset();
    }

    void refusedWithoutABasicCalculation()
    {
        f->setStatus("Nespočteno");
        frmAnal w(*f, *k);
        QCOMPARE(w.exec(), int(QDialog::Rejected));
        QVERIFY(!w.isVisible());
        QCOMPARE(io->texts(), std::vector<std::string>{"Nejprve musí být proveden základní výpočet!"});
    }

    void listsTheKnownQuantitiesAndTheKilowattHint()
    {
        frmAnal w(*f, *k);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral(" Zadání analýzy citlivosti"));
        QCOMPARE(w.cmbProm()->count(), 5);
        QCOMPARE(w.cmbProm()->currentIndex(), -1);
        QCOMPARE(w.cmbProm()->itemText(0), QStringLiteral("Hmotový průtok v trubkách"));
        QCOMPARE(w.cmbProm()->itemText(4), QStringLiteral("Teplosměnná plocha"));
        QCOMPARE(w.AnalMapa(), (std::vector<int16_t>{0, 1, 2, 3, 7}));

        // The heat duty is an unknown here; with the area unknown instead it is listed.
        w.hide();
        k->setIPOM(6, 0);
        k->setIPOM(7, 1);
        w.show();
        QCOMPARE(w.cmbProm()->itemText(4), QStringLiteral("Převedené teplo"));
        w.txtPoc(1)->setText(QStringLiteral("1000"));
        emit w.cmbProm()->activated(4);
        QCOMPARE(w.txtPoc(0)->text(), QString::fromStdString(f->textOf("txtPar", 6)));
        QCOMPARE(w.lblQ()->text(), QStringLiteral("Teplo v kW"));
        QCOMPARE(w.focusWidget(), w.txtPoc(0));
        emit w.cmbProm()->activated(0);
        QCOMPARE(w.txtPoc(0)->text(), QStringLiteral("8"));
        QCOMPARE(w.txtPoc(1)->text(), QStringLiteral("1000"));  // end and step stay
        QCOMPARE(w.lblQ()->text(), QString());
    }

    void enterReadsAndMovesOnButNeverConfirms()
    {
        frmAnal w(*f, *k);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        emit w.cmbProm()->activated(0);
        w.txtPoc(0)->setText(QStringLiteral("7,5"));
        QTest::keyClick(w.txtPoc(0), Qt::Key_Return);
        QCOMPARE(w.txtPoc(0)->text(), QStringLiteral("7.5"));
        QCOMPARE(w.focusWidget(), w.txtPoc(1));
        w.txtPoc(1)->setText(QStringLiteral("osm"));
        QTest::keyClick(w.txtPoc(1), Qt::Key_Return);
        QCOMPARE(w.focusWidget(), w.txtPoc(1));
        w.txtPoc(2)->setFocus();
        QTest::keyClick(w.txtPoc(2), Qt::Key_Enter);
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.cmdAn()));
        QVERIFY(w.isVisible());
        QVERIFY(io->events.empty());
        QVERIFY(!analState().AnalHotova);
    }

    void badRangeKeepsTheWindowOpen()
    {
        frmAnal w(*f, *k);
        w.show();
        emit w.cmbProm()->activated(0);
        w.txtPoc(0)->setText(QStringLiteral("1"));
        w.txtPoc(1)->setText(QStringLiteral("100"));
        w.txtPoc(2)->setText(QStringLiteral("1"));
        w.cmdAn()->click();
        QVERIFY(w.isVisible());
        QCOMPARE(io->texts().size(), size_t(1));
        QCOMPARE(io->texts()[0], std::string("Zadaný rozsah dává 100 bodů analýzy, zpracovat lze nejvýše 50 bodů!"));
        QVERIFY(!analState().AnalHotova);
    }

    void analyzujRunsTheAnalysisAndTheTextsStay()
    {
        const std::string before = programState().VyslText;
        {
            frmAnal w(*f, *k);
            QTimer::singleShot(0, &w, [&w] {
                emit w.cmbProm()->activated(1);  // the shell-side flow
                w.txtPoc(1)->setText(QStringLiteral("7"));
                w.txtPoc(2)->setText(QStringLiteral("0.5"));
                w.cmdAn()->click();
            });
            QTimer::singleShot(5000, &w, [&w] { w.reject(); });
            QCOMPARE(w.exec(), int(QDialog::Accepted));
        }
        const AnalState& s = analState();
        QVERIFY(s.AnalHotova);
        QCOMPARE(s.AnalPocet, int16_t{3});  // 6, 6.5, 7
        QCOMPARE(s.AnalVysl[3].x, 7.0);
        QVERIFY(programState().VyslText.size() > before.size());
        QVERIFY(programState().VyslText.find("Hmotový průtok v plášti\tVýstup. teplota trubky") != std::string::npos);
        QCOMPARE(f->currentTab, 6);

        frmAnal again(*f, *k);
        again.show();
        QCOMPARE(again.txtPoc(0)->text(), QStringLiteral("6"));
        QCOMPARE(again.txtPoc(2)->text(), QStringLiteral("0.5"));
    }

    // Two analyses in a row through the window: the second runs on the exchanger
    // as calculated, not on the first's last point, so it gives the table it gives
    // alone (the 90 degC shell inlet once gave the 14 kg/s duty of 1069.6 kW).
    void aSecondAnalysisGivesTheTableItGivesAlone()
    {
        auto analyse = [&](int row, const char* from, const char* to, const char* step) {
            const size_t before = programState().VyslText.size();
            frmAnal w(*f, *k);
            QTimer::singleShot(0, &w, [&w, row, from, to, step] {
                emit w.cmbProm()->activated(row);
                w.txtPoc(0)->setText(QString::fromUtf8(from));
                w.txtPoc(1)->setText(QString::fromUtf8(to));
                w.txtPoc(2)->setText(QString::fromUtf8(step));
                w.cmdAn()->click();
            });
            QTimer::singleShot(5000, &w, [&w] { w.reject(); });
            w.exec();
            return programState().VyslText.substr(before);
        };
        const double m = k->Tr->m;
        const std::string alone = analyse(3, "25", "100", "5");  // the shell inlet
        QVERIFY(alone.find("ANALÝZA CITLIVOSTI") != std::string::npos);
        analyse(0, "2", "14", "1");  // the tube flow
        QCOMPARE(k->Tr->m, m);
        const std::string second = analyse(3, "25", "100", "5");
        QCOMPARE(second, alone);
        const AnalState& s = analState();
        QCOMPARE(s.AnalVysl[14].x, 90.0);
        QVERIFY(std::fabs(s.AnalVysl[14].u3 - 906.9e3) < 0.1e3);
    }

    void closingTheWindowRunsNothing()
    {
        const std::string before = programState().VyslText;
        frmAnal w(*f, *k);
        QTimer::singleShot(0, &w, [&w] {
            emit w.cmbProm()->activated(0);
            w.reject();
        });
        QCOMPARE(w.exec(), int(QDialog::Rejected));
        QCOMPARE(programState().VyslText, before);
        QVERIFY(!analState().AnalHotova);
    }

private:
    std::unique_ptr<ScriptedIO> io;
    std::unique_ptr<FormKV> f;
    std::unique_ptr<KALVOST> k;
};

QTEST_MAIN(TestAnalysisWindow)
#include "test_analysis_window.moc"
