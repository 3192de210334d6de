#pragma once
// The captions of the result and construction fields: the window shows them
// beside the fields and the report prints them before the values.

namespace kv {

const char* constructionCaption(int i);  // lblKo(0..23)
const char* transferCaption(int i);      // lblTran(0..20)
const char* propertyCaption(int i);      // lblSl(0..6)
const char* pressureDropCaption(int i);  // lblDp(0..29)

}  // namespace kv
