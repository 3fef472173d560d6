/*
 * Registers the advert manager by passing the registry to its describe function.
 */
#include "ads/AdsTypes.h"

#include "ads/AdsManager.h"

namespace triada {

void registerAdsTypes(TypeRegistry& r) {
    AdsManager::describe(r);
}

} // namespace triada
