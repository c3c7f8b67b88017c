// Template fields of the reward generator and the redeem ledger.
#include "app/GameComponents.h"
#include "game/Exchange.h"
#include "game/GoldAndDollarRandomUtil.h"
#include "platform/storage/ComponentRegistry.h"

namespace hexpop {

// Ties template keys to the members of the two components. As with any such table, the strings
// must match the data, whatever the members are called.
void registerEconomyComponents() {
    auto& r = engine::ComponentRegistry::instance();
    using G = GoldAndDollarRandomUtil;
    // The entries come in matching sets: nine gradients with nine weights, seven gold entries with
    // seven weightGold, four amazon entries with four weightAmazon, and weightBox alone. An entry
    // added to one set needs its partner bound here too, or the template cannot set it.
    r.add<G>("GoldAndDollarRandomUtil")
        .field("gradient0", &G::gradient0).field("gradient1", &G::gradient1).field("gradient2", &G::gradient2)
        .field("gradient3", &G::gradient3).field("gradient4", &G::gradient4).field("gradient5", &G::gradient5)
        .field("gradient6", &G::gradient6).field("gradient7", &G::gradient7).field("gradient8", &G::gradient8)
        .field("weight0", &G::weight0).field("weight1", &G::weight1).field("weight2", &G::weight2)
        .field("weight3", &G::weight3).field("weight4", &G::weight4).field("weight5", &G::weight5)
        .field("weight6", &G::weight6).field("weight7", &G::weight7).field("weight8", &G::weight8)
        .field("gold0", &G::gold0).field("gold1", &G::gold1).field("gold2", &G::gold2).field("gold3", &G::gold3)
        .field("gold4", &G::gold4).field("gold5", &G::gold5).field("gold6", &G::gold6)
        .field("weightGold0", &G::weightGold0).field("weightGold1", &G::weightGold1)
        .field("weightGold2", &G::weightGold2).field("weightGold3", &G::weightGold3)
        .field("weightGold4", &G::weightGold4).field("weightGold5", &G::weightGold5)
        .field("weightGold6", &G::weightGold6)
        .field("amazon0", &G::amazon0).field("amazon1", &G::amazon1).field("amazon2", &G::amazon2)
        .field("amazon3", &G::amazon3)
        .field("weightAmazon0", &G::weightAmazon0).field("weightAmazon1", &G::weightAmazon1)
        .field("weightAmazon2", &G::weightAmazon2).field("weightAmazon3", &G::weightAmazon3)
        .field("weightBox", &G::weightBox);
    // The targets are the ledger's only template field; its progress comes from PlayerPrefs.
    // checkObjNumber() stops at the first gift without a target, so the list has to cover all
    // twelve.
    r.add<Exchange>("Exchange").field("maxObjNumber", &Exchange::maxObjNumber);
}

}  // namespace hexpop
