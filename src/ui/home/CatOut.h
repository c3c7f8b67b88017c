#pragma once
// The cash-out page: progress toward the five kinds of redemption (coins,
// the dollar balance, gift cards, the 18 dice and the 24 gems), each a bar
// with the amount held and a goal in local currency; a tip for each cash-out
// button; the dice and gem albums; help, the record page, a contact mail and
// the small currency icons. It grants nothing. The launcher does not fire
// while it is open.
//
// Template contract: each of the five panels holds its bar on child 1 (the
// bar's child 0 the fill image, child 1 the amount text; the dollar bar's
// child 2 the goal text); tips has its background on child 0 and its text on
// child 1; an album's explanation is child 2 of its count text's grandparent;
// an album slot shows its piece on its first child. Buttons by path: see
// bindButtons() in CatOut.cpp.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "ui/SUIBase.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace hexpop {

class CurrencySmallIcon;

class CatOut : public SUIBase {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    ObjectRef tips;
    float maxGold = 3000000, maxDollar = 300, maxAmazon = 1000, maxShaizi = 18, maxBaoshi = 24;
    ObjectRef jinbi, dollar, amazon, shaizi, baoshi;
    ObjectRef shaiziParent, shaiziContent, shaiziJdt, shaiziText;
    ObjectRef baoshiParent, baoshiContent, baoshiJdt, baoshiText;
    std::vector<std::string> shaiziIcon, shaiziJianying, baoshiIcon, baoshiJianying;
    ObjectRef tanchuang;
    ObjectRef jilu;
    engine::Ref<engine::Text> text1, text2, text3, text4, text5;
    std::vector<engine::Ref<engine::Image>> IconSmall;
    int now_shaizi = 0, now_baoshi = 0;
    // Where the contact button's mail goes.
    std::string supportEmail = "support@hexpop.app";
    // How an album slot whose piece is missing tints its silhouette.
    engine::Color jianyingColor{0.1f, 0.08f, 0.2f, 0.6f};

    void awake() override;
    void OnEnter() override;
    void OnExit() override;

    void showInfo();

    // --- buttons ---
    void clickGoldAndDollar(int i);
    void ClosTips();
    void clickBack();
    void clickShaiziBtn();
    void clickBackShaizi();
    void clickBaoshi();
    void clickBackBaoshi();
    void clickHelp();
    void closeHelp();
    void clickContacts();
    void clickJilu();
    void clickJiluBack();
    void clickSmallBtn(int i);

private:
    struct Album {
        ObjectRef parent, content, jdt, text;
        const std::vector<std::string>* icons;
        const std::vector<std::string>* silhouettes;
        std::string explanation;
        int count;
        float max;
        int kinds;
    };
    void bindButtons();
    void showAlbum(const Album& album, const std::vector<int>& held);
    void setBar(const ObjectRef& panel, float fill, const std::string& amount);
    long long wholeLocal(float dollars) const;
};

}  // namespace hexpop
