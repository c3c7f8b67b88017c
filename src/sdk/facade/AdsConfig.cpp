/*
 * Turns the placement file's text into an Ads value and reports faults as lines of text. parseAds
 * parses the JSON, then hands the two single positions to readSingle and the two lists to
 * readList; both go through readEntry. The reads of an entry share one reason string, why: the
 * first fault fills it, later reads see it filled and do nothing, and the entry is kept only if it
 * is still empty at the end.
 */
#include "sdk/facade/AdsConfig.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/storage/JsonReader.h"

namespace hexpop {

namespace {
using nlohmann::json;

// Reads through long long so that the range can be tested before narrowing: 3000000000 is refused
// rather than wrapped. 5.0 is refused too, because JSON holds it as a float. On refusal out is
// untouched.
bool readInt(const json& value, int32_t& out) {
    if (!value.is_number_integer()) return false;
    const long long wide = value.get<long long>();
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(wide);
    return true;
}

// One field of an entry: absent is fine unless it is required; present it
// must have the right type. Empty `why` means all is well.
template <class Read>
void field(const json& entry, const char* name, bool required, std::string& why, Read read) {
    // Keeps the first reason: once a field has failed, the later ones are skipped, so they can't
    // overwrite it.
    if (!why.empty()) return;
    auto it = entry.find(name);
    if (it == entry.end()) {
        if (required) why = std::string(name) + " is missing";
        return;
    }
    read(*it, why);
}

void text(const json& entry, const char* name, bool required, std::string& out, std::string& why) {
    field(entry, name, required, why, [&](const json& v, std::string& w) {
        if (v.is_string()) out = v.get<std::string>();
        else w = std::string(name) + " is not a text";
    });
}

void number(const json& entry, const char* name, bool required, int32_t& out, std::string& why) {
    field(entry, name, required, why, [&](const json& v, std::string& w) {
        if (!readInt(v, out)) w = std::string(name) + " is not a whole number";
    });
}

// An entry, or the reason it is unusable.
AdsInfo readEntry(const json& entry, bool placement, std::string& why) {
    AdsInfo info;
    if (!entry.is_object()) {
        why = "the entry is not a JSON object";
        return info;
    }
    // Read first, because the test below decides by the name whether adsId and adsServerId are
    // demanded at all.
    text(entry, "adsName", placement, info.adsName, why);
    // A banner or app-open entry with no name is off; its other fields do not matter.
    if (!placement && why.empty() && info.adsName.empty()) return info;
    number(entry, "adsId", true, info.adsId, why);
    text(entry, "adsServerId", true, info.adsServerId, why);
    // One bad filter rejects the whole entry, since w is the entry's own why.
    field(entry, "adsFiletr", false, why, [&](const json& list, std::string& w) {
        if (!list.is_array()) {
            w = "adsFiletr is not a list";
            return;
        }
        for (const json& f : list) {
            AdsFilter filter;
            // No return is needed here: with w filled, the three reads below leave f alone and
            // this message survives.
            if (!f.is_object()) w = "a filter is not a JSON object";
            number(f, "type", true, filter.type, w);
            text(f, "abKey", true, filter.abKey, w);
            number(f, "defaultValue", true, filter.defaultValue, w);
            if (!w.empty()) {
                // Every filter before this one was pushed, so size() + 1 is its position counted
                // from one: with two stored, the third reports as "filter 3".
                w = "filter " + std::to_string(info.adsFiletr.size() + 1) + ": " + w;
                return;
            }
            info.adsFiletr.push_back(filter);
        }
    });
    return info;
}

// Falls back to the position counted from one when the entry has no usable name: index 2 gives
// "#3".
std::string entryLabel(const json& entry, size_t index) {
    if (entry.is_object() && entry.contains("adsName") && entry["adsName"].is_string())
        return entry["adsName"].get<std::string>();
    return "#" + std::to_string(index + 1);
}

void readList(const json& doc, const char* name, std::vector<AdsInfo>& out, std::vector<std::string>& problems) {
    auto it = doc.find(name);
    if (it == doc.end()) return;
    if (!it->is_array()) {
        problems.push_back(std::string(name) + " is not a list");
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const json& entry = (*it)[i];
        std::string why;
        AdsInfo info = readEntry(entry, true, why);
        // A dropped entry leaves no gap, so an index into out need not be the index in the file.
        if (why.empty()) out.push_back(std::move(info));
        else problems.push_back(std::string(name) + " entry " + entryLabel(entry, i) + ": " + why);
    }
}

void readSingle(const json& doc, const char* name, AdsInfo& out, std::vector<std::string>& problems) {
    auto it = doc.find(name);
    if (it == doc.end()) return;
    std::string why;
    AdsInfo info = readEntry(*it, false, why);
    // On a fault out keeps its default, whose empty adsName means the position is off.
    if (why.empty()) out = std::move(info);
    else problems.push_back(std::string(name) + ": " + why);
}
}  // namespace

Ads parseAds(const std::string& fileText, std::vector<std::string>& problems) {
    Ads ads;
    const engine::JsonRead read = engine::parseJson(fileText, "the file");
    if (!read.ok()) {
        problems.push_back("the file " + read.reason);
        return ads;
    }
    const json& doc = read.value;
    if (!doc.is_object()) {
        problems.push_back("the file is not a JSON object");
        return ads;
    }
    // Both keys are optional. One of the wrong type is reported and stays empty; why is fresh for
    // each key, so the second is still read after the first fails.
    for (auto [name, out] : {std::pair{"serverIdKey", &ads.serverIdKey}, std::pair{"adsIntervalKey", &ads.adsIntervalKey}}) {
        std::string why;
        text(doc, name, false, *out, why);
        if (!why.empty()) problems.push_back(why);
    }
    readSingle(doc, "bannerAds", ads.bannerAds, problems);
    readSingle(doc, "openAds", ads.openAds, problems);
    readList(doc, "fullAds", ads.fullAds, problems);
    readList(doc, "rewardAds", ads.rewardAds, problems);
    return ads;
}

}  // namespace hexpop
