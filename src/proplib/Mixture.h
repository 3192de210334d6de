#pragma once
// What a stream needs of the property library's mixture object. Temperatures in K,
// pressures in Pa, results in SI units; x holds mole fractions in elements 1..Nsloz.
#include "proplib/LiquidModel.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kv {

using Vec22 = std::array<double, 22>;

// One piece of data a property at some temperature was continued beyond:
// a component's correlation or a solution's fit, with the range it covers.
struct DataRangeNote {
    std::string what;           // Czech, e.g. "viskozita kapaliny složky voda"
    double tmin = 0, tmax = 0;  // K; both NaN when the range exceeded is not one of temperature
};

class Smes {
public:
    virtual ~Smes() = default;
    // An independent copy: the same components, fractions' state and remembered
    // values, so that a copied exchanger record is a value of its own.
    virtual std::unique_ptr<Smes> clone() const = 0;

    virtual void ResetujSmes() = 0;
    virtual void ZadejSmes() = 0;
    virtual void Inifyd() = 0;
    // Shows the composition dialog; fills xm(1..n), xh(1..n). Negative result: cancelled.
    virtual int16_t ZadejSloz(int16_t& strana, Vec22& xm, Vec22& xh, const std::string& titulek) = 0;

    virtual int16_t Nsloz() const = 0;
    virtual void setNsloz(int16_t n) = 0;
    virtual std::string Nazev(int i) const = 0;
    virtual int32_t CisloSlozky(int i) const = 0;
    virtual void ZadejSlozku(int i, int32_t n) = 0;
    virtual void PripravSmes() = 0;
    virtual std::string TextSmesi() const = 0;
    virtual void setTextSmesi(const std::string& text) = 0;
    // Binds the components to the database: 1 done, 0 failed (lastError() says why).
    virtual int32_t NactiFyd() = 0;
    // Why the last NactiFyd failed, "" after one that did not.
    virtual std::string lastError() const { return {}; }

    virtual double HustKap(double T, const Vec22& x) = 0;
    virtual double HustPlyn(double T, double P, const Vec22& x) = 0;
    virtual double ViskKap(double T, const Vec22& x) = 0;
    virtual double ViskPlyn(double T, const Vec22& x) = 0;
    virtual double VodKap(double T, const Vec22& x) = 0;
    virtual double VodPlyn(double T, const Vec22& x) = 0;
    virtual double CpKap(double T, const Vec22& x) = 0;
    virtual double CpPlyn(double T, const Vec22& x) = 0;
    virtual double VypTeplo(double T, const Vec22& x) = 0;
    virtual double TbvSmes(double P, const Vec22& x) = 0;
    virtual double TrbSmes(double P, const Vec22& x) = 0;

    // Freezing point (K) of the liquid of composition x; NaN where the library knows none.
    virtual double freezingPoint(const Vec22& x) const
    {
        (void)x;
        return std::nan("");
    }
    // The model the liquid properties of composition x come from, with its
    // freezing point; never raises (kind None when x cannot be used).
    virtual LiquidModel liquidModel(const Vec22& x) const
    {
        LiquidModel m;
        m.freezingPoint = freezingPoint(x);
        return m;
    }
    // The data the liquid (or gas) properties at T are extrapolated from, empty
    // when every property used lies inside its data.
    virtual std::vector<DataRangeNote> outsideData(double T, const Vec22& x, bool liquid) const
    {
        (void)T, (void)x, (void)liquid;
        return {};
    }
};

// A new mixture of the property library (no components yet).
std::unique_ptr<Smes> createMixture();

}  // namespace kv
