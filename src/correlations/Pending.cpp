// Placeholders until the correlations land; each raises a clear error.
#include "model/KALVOST.h"
#include "model/RunError.h"

namespace kv {
void KALVOST::PrestupTrubky() { raise(ErrInvalidCall, "PrestupTrubky není dosud k dispozici"); }
void KALVOST::PrestupPlast() { raise(ErrInvalidCall, "PrestupPlast není dosud k dispozici"); }
void KALVOST::FyzVlast(bool) { raise(ErrInvalidCall, "FyzVlast není dosud k dispozici"); }
void KALVOST::TlakZtrTrubky(double*) { raise(ErrInvalidCall, "TlakZtrTrubky není dosud k dispozici"); }
void KALVOST::TlakZtrPlast(double*) { raise(ErrInvalidCall, "TlakZtrPlast není dosud k dispozici"); }
double KALVOST::HLTR(double, double, double) { raise(ErrInvalidCall); }
double KALVOST::HLTU1(double, double, double) { raise(ErrInvalidCall); }
double KALVOST::Cotgh(double) { raise(ErrInvalidCall); }
double KALVOST::P_TermUcin(double, double, double) { raise(ErrInvalidCall); }
double KALVOST::Min(std::span<const double>) { raise(ErrInvalidCall); }
}  // namespace kv
