#include "ui/UnitCaptions.h"

#include "calc/SecondOpinionDisplay.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include <array>

namespace kv::ui {

namespace {

QGridLayout* gridHolding(QLayout* layout, QWidget* w, int& index)
{
    if (!layout)
        return nullptr;
    if (auto* g = qobject_cast<QGridLayout*>(layout)) {
        index = g->indexOf(w);
        if (index >= 0)
            return g;
    }
    for (int i = 0; i < layout->count(); ++i)
        if (QGridLayout* g = gridHolding(layout->itemAt(i)->layout(), w, index))
            return g;
    return nullptr;
}

QString pretty(QString unit)
{
    unit.replace(QStringLiteral("m2"), QStringLiteral("m²"));
    unit.replace(QStringLiteral("m3"), QStringLiteral("m³"));
    return unit;
}

}  // namespace

QString constructionUnit(int i)
{
    // Lengths in metres (a unit may be typed), fouling in m²K/W, the wall's
    // conductivity in W/m/K; counts, ratios and codes have none.
    static constexpr std::array<const char*, 23> units = {"m", "m", "m",     "m",     "", "",      "m", "m",
                                                          "m", "",  "",      "",      "", "m",     "m", "m",
                                                          "m", "m", "m²K/W", "m²K/W", "", "W/m/K", ""};
    return i >= 0 && i < static_cast<int>(units.size()) ? QString::fromUtf8(units[static_cast<size_t>(i)]) : QString();
}

QString unitOfCaption(const std::string& caption)
{
    const QString c = QString::fromStdString(caption).trimmed();
    const qsizetype open = c.lastIndexOf(QLatin1Char('('));
    const qsizetype close = c.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close <= open)
        return {};
    const QString inside = c.mid(open + 1, close - open - 1).trimmed();
    // A bracket that explains rather than names a unit ("(dopočet)").
    static const QStringList known = {QStringLiteral("W/m2/K"), QStringLiteral("K"),     QStringLiteral("°C"),
                                      QStringLiteral("m/s"),    QStringLiteral("Pa"),    QStringLiteral("kg/m3"),
                                      QStringLiteral("Pa.s"),   QStringLiteral("W/m/K"), QStringLiteral("J/kg/K"),
                                      QStringLiteral("J/kg"),   QStringLiteral("W/m2K"), QStringLiteral("W"),
                                      QStringLiteral("mm"),     QStringLiteral("m"),     QStringLiteral("m2")};
    return known.contains(inside) ? pretty(inside) : QString();
}

void addConstructionUnits(const std::function<QWidget*(const std::string&)>& control)
{
    for (int i = 0; i < 23; ++i) {
        QWidget* field = control(FormKV::key("txtPark", i));
        const QString unit = constructionUnit(i);
        if (!field || unit.isEmpty() || !field->parentWidget())
            continue;
        int index = -1;
        QGridLayout* g = gridHolding(field->parentWidget()->layout(), field, index);
        if (!g)
            continue;
        int row = 0, col = 0, rs = 0, cs = 0;
        g->getItemPosition(index, &row, &col, &rs, &cs);
        auto* l = new QLabel(unit);
        l->setObjectName(QString::fromStdString(FormKV::key("lblJednotka", i)));
        g->addWidget(l, row, col + 1);
    }
}

void setResultUnitTips(FormKV& f)
{
    struct Group {
        const char* caption;
        const char* field;
        int count;
    };
    for (const Group& grp : {Group{"lblTran", "txtTr", 21}, Group{"lblDp", "txtDp", 30},
                             Group{"lblBdT", "txtBdT", kBdHeatRows}, Group{"lblBdP", "txtBdP", kBdPressureRows}}) {
        for (int i = 0; i < grp.count; ++i) {
            const QString unit = unitOfCaption(f.textOf(grp.caption, i));
            f.c(grp.field, i).toolTip =
                (unit.isEmpty() ? QStringLiteral("Bezrozměrné číslo") : QStringLiteral("Jednotka: ") + unit)
                    .toStdString();
        }
    }
    // Stream properties: one caption for the tube and the shell column.
    for (int r = 0; r < 7; ++r) {
        const QString unit = unitOfCaption(f.textOf("lblSl", r));
        const std::string tip = (QStringLiteral("Jednotka: ") + unit).toStdString();
        f.c("txtSl", 2 * r).toolTip = tip;
        f.c("txtSl", 2 * r + 1).toolTip = tip;
    }
}

}  // namespace kv::ui
