/*
 * Holds the process-wide placement configuration and checks it against the placement enums.
 * Instance loads the packaged file on first use through Reload and Load; read parses the text,
 * adds the name checks to the parser's problems and logs them all. Each Load replaces the whole
 * object, so references taken from Instance before it must not be used after it.
 */
#include "sdk/facade/QAdsData.h"

#include <memory>

#include "platform/core/Log.h"
#include "sdk/facade/Placements.h"
#include "sdk/util/QUtil.h"

namespace hexpop {

namespace {
std::unique_ptr<QAdsData>& holder() {
    static std::unique_ptr<QAdsData> data;
    return data;
}

bool configured(const std::vector<AdsInfo>& list, const char* name) {
    for (const AdsInfo& info : list)
        if (info.adsName == name) return true;
    return false;
}

template <class Enum>
bool isPlacement(const std::string& name, int count) {
    for (int i = 0; i < count; ++i)
        if (name == toString(static_cast<Enum>(i))) return true;
    return false;
}

template <class Enum>
void checkPlacements(const std::vector<AdsInfo>& list, int count, const char* listName,
                     std::vector<std::string>& problems) {
    // Checks both directions: first each enum member needs an entry, then each entry needs an enum
    // member. An entry the parser dropped is therefore reported twice, unless another entry has
    // its name. A stray entry is reported but stays in the list.
    for (int i = 0; i < count; ++i) {
        const char* name = toString(static_cast<Enum>(i));
        if (!configured(list, name)) problems.push_back(std::string("placement ") + name + " has no entry in " + listName);
    }
    for (const AdsInfo& info : list)
        if (!isPlacement<Enum>(info.adsName, count))
            problems.push_back(std::string(listName) + " entry " + info.adsName + " names no placement");
}

QAdsData read(const std::string& text) {
    QAdsData data;
    data.ads = parseAds(text, data.problems);
    // Runs even when parsing failed. A text that is not JSON gives one parse problem plus 9
    // missing placements in each list, 19 lines in all.
    checkPlacements<FullAdsType>(data.ads.fullAds, kFullAdsTypeCount, "fullAds", data.problems);
    checkPlacements<RewardAdsType>(data.ads.rewardAds, kRewardAdsTypeCount, "rewardAds", data.problems);
    for (const std::string& problem : data.problems) {
        std::string line = "SDK>>>>";
        line.append(QAdsData::kFile).append(": ").append(problem);
        line.append(" (placements without a usable entry answer like the do-nothing proxy)");
        engine::Log::warn(line);
    }
    return data;
}
}  // namespace

QAdsData& QAdsData::Instance() {
    if (!holder()) Reload();
    return *holder();
}

// The new configuration is complete before the old one is destroyed.
void QAdsData::Load(const std::string& text) { holder() = std::make_unique<QAdsData>(read(text)); }

void QAdsData::Reload() {
    Load(QGF::QUtil::Instance().ReadTextFromStreamAssets(kFile));
}

}  // namespace hexpop
