#include "ui/UncertaintyDialog.h"

#include "calc/Session.h"
#include "proplib/Utility.h"
#include "ui/Language.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kv::ui {

namespace u = kv::uncertainty;

namespace {

constexpr int kBins = 30;

QString number(double v)
{
    if (!std::isfinite(v))
        return QStringLiteral("–");
    // The program's own formatter, as the result fields show numbers.
    return QString::fromStdString(kv::formatNumber(v));
}

QString percent(double v, int decimals = 1) { return QString::number(100 * v, 'f', decimals) + QStringLiteral(" %"); }

QTableWidgetItem* cell(const QString& text, bool right = true)
{
    auto* it = new QTableWidgetItem(text);
    it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    if (right)
        it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return it;
}

QTableWidget* table(const QStringList& headings)
{
    auto* t = new QTableWidget(0, static_cast<int>(headings.size()));
    QStringList translated;
    for (const QString& h : headings)
        translated << tx(h);
    t->setHorizontalHeaderLabels(translated);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    return t;
}

}  // namespace

UncertaintyHistogram::UncertaintyHistogram(QWidget* parent) : QWidget(parent) { setMinimumSize(360, 180); }

void UncertaintyHistogram::setSamples(std::vector<double> values, double p5, double median, double p95, double nominal,
                                      const QString& axis)
{
    m_counts.clear();
    m_p5 = p5;
    m_median = median;
    m_p95 = p95;
    m_nominal = nominal;
    m_axis = axis;
    if (!values.empty()) {
        const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
        m_x0 = std::min(*lo, nominal);
        m_x1 = std::max(*hi, nominal);
        if (!(m_x1 > m_x0)) {  // one value: a bar of its own width
            const double w = std::max(std::fabs(m_x0) * 0.01, 1e-9);
            m_x0 -= w;
            m_x1 += w;
        }
        m_counts.assign(kBins, 0);
        for (double v : values) {
            const int b = std::clamp(static_cast<int>((v - m_x0) / (m_x1 - m_x0) * kBins), 0, kBins - 1);
            ++m_counts[static_cast<size_t>(b)];
        }
    }
    update();
}

void UncertaintyHistogram::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QFontMetrics fm(font());
    const QRectF plot(fm.horizontalAdvance(QStringLiteral("0000")) + 8.0, 10.0,
                      width() - fm.horizontalAdvance(QStringLiteral("0000")) - 20.0, height() - 2.5 * fm.height() - 16);
    p.setPen(palette().text().color());
    p.drawRect(plot);
    if (m_counts.empty())
        return;
    const int top = std::max(1, *std::max_element(m_counts.begin(), m_counts.end()));
    const double bw = plot.width() / static_cast<double>(m_counts.size());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 130, 200));
    for (size_t i = 0; i < m_counts.size(); ++i) {
        const double h = plot.height() * m_counts[i] / top;
        p.drawRect(QRectF(plot.left() + static_cast<double>(i) * bw + 1, plot.bottom() - h, bw - 2, h));
    }
    auto x = [&](double v) { return plot.left() + (v - m_x0) / (m_x1 - m_x0) * plot.width(); };
    // The marks: 5 % and 95 % dashed, the median solid, the deterministic rating red.
    const struct {
        double v;
        QColor c;
        Qt::PenStyle s;
    } marks[] = {{m_p5, Qt::black, Qt::DashLine},
                 {m_p95, Qt::black, Qt::DashLine},
                 {m_median, Qt::black, Qt::SolidLine},
                 {m_nominal, QColor(200, 0, 0), Qt::SolidLine}};
    for (const auto& m : marks) {
        p.setPen(QPen(m.c, 2, m.s));
        p.drawLine(QPointF(x(m.v), plot.top()), QPointF(x(m.v), plot.bottom()));
    }
    p.setPen(palette().text().color());
    p.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width() / 2, fm.height()), Qt::AlignLeft, number(m_x0));
    p.drawText(QRectF(plot.center().x(), plot.bottom() + 2, plot.width() / 2, fm.height()), Qt::AlignRight,
               number(m_x1));
    p.drawText(QRectF(0, plot.top(), plot.left() - 4, fm.height()), Qt::AlignRight, QString::number(top));
    p.drawText(QRectF(plot.left(), plot.bottom() + 2 + fm.height(), plot.width(), fm.height()), Qt::AlignHCenter,
               m_axis);
}

UncertaintyDialog::UncertaintyDialog(const KALVOST& k, bool calculated, QWidget* parent)
    : QDialog(parent), m_k(k), m_calculated(calculated)
{
    setWindowTitle(tx(QStringLiteral("Nejistota výsledku")));
    auto* v = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tx(QStringLiteral("Každý vzorek znovu ohodnotí výměník se součiniteli přestupu tepla a tlakovými ztrátami "
                          "vynásobenými činiteli z publikovaného rozptylu korelací a se zanášením z jeho rozsahu. "
                          "Pásma jsou rozptyl korelací vůči jejich datům, ne záruka.")));
    intro->setWordWrap(true);
    v->addWidget(intro);

    auto* row = new QHBoxLayout;
    auto* lblN = new QLabel(tx(QStringLiteral("Počet vzorků:")));
    m_samples = new QSpinBox;
    m_samples->setObjectName(QStringLiteral("spnVzorky"));
    m_samples->setRange(100, 100000);
    m_samples->setSingleStep(1000);
    m_samples->setValue(2000);
    lblN->setBuddy(m_samples);
    auto* lblSeed = new QLabel(tx(QStringLiteral("Semínko:")));
    m_seed = new QSpinBox;
    m_seed->setObjectName(QStringLiteral("spnSemeno"));
    m_seed->setRange(0, 1000000000);
    m_seed->setValue(1);
    auto* run = new QPushButton(tx(QStringLiteral("&Spočítat")));
    run->setObjectName(QStringLiteral("cmdNejistotaSpust"));
    row->addWidget(lblN);
    row->addWidget(m_samples);
    row->addSpacing(12);
    row->addWidget(lblSeed);
    row->addWidget(m_seed);
    row->addSpacing(12);
    row->addWidget(run);
    row->addStretch();
    v->addLayout(row);

    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("lblNejistotaStav"));
    m_status->setWordWrap(true);
    v->addWidget(m_status);

    auto* grid = new QGridLayout;
    m_bands = table({QStringLiteral("Veličina"), QStringLiteral("Bez rozptylu"), QStringLiteral("5 %"),
                     QStringLiteral("Medián"), QStringLiteral("95 %")});
    m_bands->setObjectName(QStringLiteral("tblPasma"));
    m_bands->setMinimumHeight(305);
    grid->addWidget(m_bands, 0, 0);
    m_shares = table({QStringLiteral("Vstup"), QStringLiteral("Pásmo 90 %"), QStringLiteral("Podíl na rozptylu")});
    m_shares->setObjectName(QStringLiteral("tblPodily"));
    grid->addWidget(m_shares, 0, 1);
    m_duty = new QLabel;
    m_duty->setObjectName(QStringLiteral("lblNejistotaVykon"));
    m_duty->setWordWrap(true);
    grid->addWidget(m_duty, 1, 0, 1, 2);
    m_histogram = new UncertaintyHistogram;
    m_histogram->setObjectName(QStringLiteral("picHistogram"));
    grid->addWidget(m_histogram, 2, 0, 1, 2);
    grid->setRowStretch(2, 1);
    v->addLayout(grid, 1);

    auto* bottom = new QHBoxLayout;
    auto* legend = new QLabel(tx(QStringLiteral("Čárkovaně 5 % a 95 %, plně medián, červeně výpočet bez rozptylu.")));
    bottom->addWidget(legend, 1);
    auto* close = new QPushButton(tx(QStringLiteral("&Zavřít")));
    close->setObjectName(QStringLiteral("cmdNejistotaZavri"));
    bottom->addWidget(close);
    v->addLayout(bottom);

    connect(run, &QPushButton::clicked, this, [this] { compute(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(900, 700);
}

bool UncertaintyDialog::compute()
{
    if (!m_calculated) {
        m_status->setText(
            tx(QStringLiteral("Nejprve spočtěte výměník (Spustit výpočet): pásma se určují kolem "
                              "výsledku, který konvergoval.")));
        return false;
    }
    u::Options o;
    o.samples = m_samples->value();
    o.seed = static_cast<uint64_t>(m_seed->value());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    u::Result r = u::run(m_k, o);
    QApplication::restoreOverrideCursor();
    if (!r.ok()) {
        m_status->setText(tx(r.error));
        m_result.reset();
        return false;
    }
    m_result = std::move(r);
    display(*m_result);
    return true;
}

void UncertaintyDialog::display(const u::Result& r)
{
    m_status->setText(tx(QStringLiteral("Vzorků %1, konvergovalo %2, nekonvergovalo %3, nemožných %4, chyb %5."))
                          .arg(r.samples)
                          .arg(r.converged)
                          .arg(r.notConverged)
                          .arg(r.impossible)
                          .arg(r.failed));
    m_bands->setRowCount(static_cast<int>(u::kFigureCount));
    for (size_t g = 0; g < u::kFigureCount; ++g) {
        const auto f = static_cast<u::Figure>(g);
        const int row = static_cast<int>(g);
        m_bands->setItem(row, 0,
                         cell(tx(QString::fromUtf8(u::figureName(f))) + QStringLiteral(" (") +
                                  QString::fromUtf8(u::figureUnit(f)) + QStringLiteral(")"),
                              false));
        m_bands->setItem(row, 1, cell(number(r.nominal[g])));
        m_bands->setItem(row, 2, cell(number(r.bandOf[g].p5)));
        m_bands->setItem(row, 3, cell(number(r.bandOf[g].median)));
        m_bands->setItem(row, 4, cell(number(r.bandOf[g].p95)));
    }
    m_bands->resizeColumnsToContents();
    m_bands->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    const u::Figure main = r.mainFigure();
    std::vector<size_t> order;
    for (size_t i = 0; i < u::kVarCount; ++i)
        if (r.sigma[i] > 0)
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return r.share[main][a] > r.share[main][b]; });
    m_shares->setRowCount(static_cast<int>(order.size()) + 1);
    int row = 0;
    for (size_t i : order) {
        m_shares->setItem(row, 0, cell(tx(u::varName(i)), false));
        m_shares->setItem(row, 1, cell(QStringLiteral("±") + percent(r.bands[i], 0)));
        m_shares->setItem(row, 2, cell(percent(r.share[main][i])));
        ++row;
    }
    m_shares->setItem(row, 0, cell(tx(QStringLiteral("nevysvětleno (nelinearita)")), false));
    m_shares->setItem(row, 1, cell(QString()));
    m_shares->setItem(row, 2, cell(percent(r.unexplained[main])));
    m_shares->resizeColumnsToContents();
    m_shares->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    const int pp = static_cast<int>(std::lround(100 * r.probability));
    QString duty;
    if (r.areaUnknown) {
        duty = tx(QStringLiteral("Plocha %1 m2 stačí s pravděpodobností %2."))
                   .arg(number(r.required), percent(r.probabilityMeets));
        duty += QStringLiteral(" ");
        duty +=
            r.atProbability && r.margin
                ? tx(QStringLiteral("S pravděpodobností %1 % stačí plocha %2 m2 (rezerva %3)."))
                      .arg(pp)
                      .arg(number(*r.atProbability), percent(*r.margin))
                : tx(QStringLiteral("Plochu pro tuto pravděpodobnost nelze určit: příliš mnoho vzorků bez výsledku."));
    } else {
        duty = tx(QStringLiteral("Výkon %1 W výměník převede s pravděpodobností %2."))
                   .arg(number(r.required), percent(r.probabilityMeets));
        duty += QStringLiteral(" ");
        duty +=
            r.atProbability && r.margin
                ? tx(QStringLiteral("S pravděpodobností %1 % převede aspoň %2 W (%3 oproti výpočtu)."))
                      .arg(pp)
                      .arg(number(*r.atProbability), percent(*r.margin))
                : tx(QStringLiteral("Výkon pro tuto pravděpodobnost nelze určit: příliš mnoho vzorků bez výsledku."));
    }
    m_duty->setText(duty);

    std::vector<double> values;
    for (size_t i = 0; i < r.values[main].size(); ++i)
        if (r.state[i] == 0)
            values.push_back(r.values[main][i]);
    const u::Band& b = r.bandOf[main];
    m_histogram->setSamples(std::move(values), b.p5, b.median, b.p95, r.nominal[main],
                            tx(QString::fromUtf8(u::figureName(main))) + QStringLiteral(" (") +
                                QString::fromUtf8(u::figureUnit(main)) + QStringLiteral(")"));
}

UncertaintyButton::UncertaintyButton(const KALVOST& k, std::function<bool()> current, QWidget* parent)
    : QPushButton(tx(QStringLiteral("Nejistota výsle&dku…")), parent)
{
    setObjectName(QStringLiteral("cmdNejistota"));
    connect(this, &QPushButton::clicked, this, [this, &k, current = std::move(current)] {
        const bool calculated = hasSession() && currentSession().lastCalculation.converged && (!current || current());
        UncertaintyDialog dlg(k, calculated, window());
        dlg.compute();
        dlg.exec();
    });
}

}  // namespace kv::ui
