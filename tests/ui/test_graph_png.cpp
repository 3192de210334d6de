// A graph of a real analysis of the shipped water-water exchanger, saved as PNG.
#include "calc/Analyza.h"
#include "base/DataPaths.h"
#include "calc/CmdNactiD.h"
#include "calc/Commands.h"
#include "form/ProgramState.h"
#include "support/ScriptedIO.h"
#include "ui/ImageCanvas.h"

#include <QDir>
#include <QImage>
#include <QSvgRenderer>
#include <QtTest>

using namespace kv;

namespace {

int countColour(const QImage& img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

}  // namespace

class TestGraphPng : public QObject {
    Q_OBJECT

private slots:
    void heatDutyOverTubeFlow()
    {
        resetProgramState();
        resetAnalState();
        ScriptedIO io;
        FormKV f;
        KALVOST k;
        io.files.push_back(findDataFile("priklady/voda-voda.dat"));
        cmdNactiD(f, k);
        cmdVypoc(f, k);
        QVERIFY(f.textOf("lblStav").find("iterací") != std::string::npos);
        io.clear();
        const auto mapa = analMapa(k);
        analChooseRow(f, mapa, 0);  // the tube-side flow
        QVERIFY(analConfirm(k, {"2", "14", "0.5"}, true));
        AnalyzaCitlivosti(f, k);
        QCOMPARE(analState().AnalPocet, int16_t{25});
        QVERIFY(programState().VyslText.find("nekonveroval") == std::string::npos);

        const QString path = QStringLiteral(KV_BINARY_DIR "/graf-analyzy.png");
        QFile::remove(path);
        QVERIFY(ui::saveAnalysisGraphPng(path, 2, QSize(800, 560)));  // the heat duty
        QImage img(path);
        QCOMPARE(img.size(), QSize(800, 560));
        QVERIFY(countColour(img, qRgb(0, 0, 255)) > 500);  // the polyline and the squares' outlines
        QVERIFY(countColour(img, qRgb(0, 0, 0)) > 500);    // frame, ticks and labels
        QVERIFY(io.events.empty());
        // The light grid lies under the curve.
        int grey = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                grey += qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) >= 0xC0 && qRed(c) <= 0xEE;
            }
        QVERIFY(grey > 2000);

        // The same graph as SVG: a valid document of the asked size, with the
        // round tick labels as text.
        const QString svgPath = QStringLiteral(KV_BINARY_DIR "/graf-analyzy.svg");
        QFile::remove(svgPath);
        QVERIFY(ui::saveAnalysisGraphPng(svgPath, 2, QSize(800, 560)));
        QSvgRenderer svg(svgPath);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox(), QRect(0, 0, 800, 560));
        QFile svgFile(svgPath);
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        const QByteArray svgText = svgFile.readAll();
        QVERIFY(svgText.contains("width=\"211.667mm\""));  // 800 px at 96 dpi
        QVERIFY(svgText.contains(">14</text>"));           // the last tick of the 2..14 kg/s flow range
        QVERIFY(svgText.contains("(kg/s)"));
        QVERIFY(io.events.empty());

        // Nothing to plot: the engine's box, and no file.
        resetAnalState();
        analState().AnalHotova = true;
        const QString empty = QStringLiteral(KV_BINARY_DIR "/graf-prazdny.png");
        QFile::remove(empty);
        QVERIFY(!ui::saveAnalysisGraphPng(empty, 0));
        QVERIFY(!QFile::exists(empty));
        QCOMPARE(io.texts(), std::vector<std::string>{"Rozsah osy X nebo Y je nulový!"});
    }
};

QTEST_MAIN(TestGraphPng)
#include "test_graph_png.moc"
