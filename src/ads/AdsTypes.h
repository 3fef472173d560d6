#pragma once

namespace triada {

class TypeRegistry;

// The advert manager.
void registerAdsTypes(TypeRegistry& r);

} // namespace triada
