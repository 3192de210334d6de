#include "cli/RecordJson.h"

#define KV_MEMBER(name) w.value(#name, k.name)

namespace kv::cli {

void writeStream(JsonWriter& w, const std::string& key, const Proud& p)
{
    w.beginObject(key);
    w.value("Nazev", p.Nazev);
    w.value("Num", p.Num);
    w.value("m", p.m);
    w.value("T", p.T);
    w.value("P", p.P);
    w.value("ApOd", p.ApOd);
    w.value("ApDo", p.ApDo);
    const Smes& s = p.S();
    const int n = s.Nsloz();
    w.value("Nsloz", n);
    w.value("TextSmesi", s.TextSmesi());
    w.beginArray("slozky");
    for (int i = 1; i <= n && i <= 21; ++i) {
        w.beginObject();
        w.value("CisloSlozky", static_cast<long>(s.CisloSlozky(i)));
        w.value("Nazev", s.Nazev(i));
        w.value("Xh", p.Xh(i));
        w.value("Xm", p.Xm(i));
        w.endObject();
    }
    w.endArray();
    w.endObject();
}

void writeRecord(JsonWriter& w, const KALVOST& k)
{
    KV_MEMBER(Nazev);
    KV_MEMBER(Kod);
    KV_MEMBER(Num);
    writeStream(w, "Tr", *k.Tr);
    writeStream(w, "Pl", *k.Pl);
    KV_MEMBER(Kprostup);
    KV_MEMBER(Q);
    KV_MEMBER(Pterm);
    KV_MEMBER(Rkap);
    KV_MEMBER(Ttrubi);
    KV_MEMBER(Ttrubo);
    KV_MEMBER(Tplasti);
    KV_MEMBER(Tplasto);
    KV_MEMBER(Dplast);
    KV_MEMBER(Dtrubi);
    KV_MEMBER(Dtrubo);
    KV_MEMBER(L);
    KV_MEMBER(Plocha);
    KV_MEMBER(Chod);
    KV_MEMBER(Ntrub);
    KV_MEMBER(sT);
    KV_MEMBER(sL);
    KV_MEMBER(Zneci);
    KV_MEMBER(Zneco);
    KV_MEMBER(dPrep);
    KV_MEMBER(hPrep);
    KV_MEMBER(NstredT);
    KV_MEMBER(NstredL);
    KV_MEMBER(Uspor);
    KV_MEMBER(TrubKap);
    KV_MEMBER(PlastKap);
    KV_MEMBER(Vodw);
    KV_MEMBER(HrdloPli);
    KV_MEMBER(HrdloPlo);
    KV_MEMBER(HrdloTri);
    KV_MEMBER(HrdloTro);
    KV_MEMBER(Drsnost);
    KV_MEMBER(indProti);
    KV_MEMBER(Natok);
    KV_MEMBER(Ttrubstr);
    KV_MEMBER(Tplaststr);
    KV_MEMBER(vtrubstr);
    KV_MEMBER(vplaststr);
    KV_MEMBER(HustTr);
    KV_MEMBER(HustPl);
    KV_MEMBER(ViskTr);
    KV_MEMBER(ViskwTr);
    KV_MEMBER(ViskPl);
    KV_MEMBER(ViskwPl);
    KV_MEMBER(VisKor);
    KV_MEMBER(CpTr);
    KV_MEMBER(CpPl);
    KV_MEMBER(VodTr);
    KV_MEMBER(VodPl);
    KV_MEMBER(dHTr);
    KV_MEMBER(dHPl);
    KV_MEMBER(TbvT);
    KV_MEMBER(TrbT);
    KV_MEMBER(TbvP);
    KV_MEMBER(TrbP);
    KV_MEMBER(PrT);
    KV_MEMBER(PrP);
    KV_MEMBER(ReT);
    KV_MEMBER(ReP);
    KV_MEMBER(NuT);
    KV_MEMBER(NuP);
    KV_MEMBER(dL);
    KV_MEMBER(WTr);
    KV_MEMBER(WPl);
    KV_MEMBER(Alfai);
    KV_MEMBER(Alfao);
    KV_MEMBER(Alfai0);
    KV_MEMBER(Alfao0);
    KV_MEMBER(AlfaiK);
    KV_MEMBER(AlfaoK);
    KV_MEMBER(KonstAlfa);
    KV_MEMBER(Alfakon);
    KV_MEMBER(Twi);
    KV_MEMBER(Two);
    KV_MEMBER(Tsi);
    KV_MEMBER(Tso);
    KV_MEMBER(TrTyp);
    KV_MEMBER(PlTyp);
    KV_MEMBER(Mezer);
    KV_MEMBER(ReTdp);
    KV_MEMBER(RePdp);
    KV_MEMBER(Reh);
    KV_MEMBER(dh);
    KV_MEMBER(ftr);
    KV_MEMBER(fpl);
    KV_MEMBER(fplvst);
    KV_MEMBER(fplvys);
    KV_MEMBER(Gtr);
    KV_MEMBER(Nprep);
    KV_MEMBER(dPtr);
    KV_MEMBER(dPpl);
    KV_MEMBER(dPkom);
    KV_MEMBER(vtrvst);
    KV_MEMBER(vtrvys);
    KV_MEMBER(vplvst);
    KV_MEMBER(vplvys);
    KV_MEMBER(vus);
    KV_MEMBER(Retrvst);
    KV_MEMBER(Retrvys);
    KV_MEMBER(Replvst);
    KV_MEMBER(Replvys);
    KV_MEMBER(Gtrvst);
    KV_MEMBER(Gtrvys);
    KV_MEMBER(dPtrvst);
    KV_MEMBER(dPtrvys);
    KV_MEMBER(dPtru);
    KV_MEMBER(dPplsv);
    KV_MEMBER(dPus);
    KV_MEMBER(dPplvst);
    KV_MEMBER(dPplvys);
    w.beginArray("IPOM");
    for (int i = 0; i <= 10; ++i)
        w.element(k.IPOM(i));
    w.endArray();
    w.beginArray("xx");
    for (int i = 0; i <= 9; ++i)
        w.element(k.xx(i));
    w.endArray();
    w.beginArray("z");
    for (int i = 0; i <= 10; ++i)
        w.element(k.z(i));
    w.endArray();
}

}  // namespace kv::cli
