#pragma once
// The one game-state component: the player's level, balances and prop stocks,
// the state of the level being played, the working sets of the matching and
// falling rules, and references to the scene objects the rules drive. Every
// other part of the game reads and writes these fields directly through
// GameManager::Instance.
#include <map>
#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "game/BoardBalls.h"
#include "game/LevelData.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/storage/TemplateRef.h"
#include "platform/tween/AnimationCurve.h"

namespace engine {
class Object;
class Camera;
}  // namespace engine

namespace hexpop {

class ReadMapInfo;
class MyPool;
class PAudiosManager;
class GoldAndDollarRandomUtil;
class Exchange;
class Currency;
class MyMenu;
enum class TopBarSlot;
class UITopMenu;

using BallRef = engine::Ref<engine::Object>;
using BallList = std::vector<BallRef>;

class GameManager : public engine::Component {
public:
    static GameManager* Instance;

    // Names by which ball and effect objects are recognised.
    static constexpr const char* RED_Ball = "red(Clone)";
    static constexpr const char* YELLOW_Ball = "yellow(Clone)";
    static constexpr const char* GREEN_Ball = "lv(Clone)";
    static constexpr const char* BULL_Ball = "blue(Clone)";
    static constexpr const char* ZI_Ball = "zi(Clone)";
    static constexpr const char* SHA_Ball = "sha(Clone)";
    static constexpr const char* TIE_Ball = "tie(Clone)";
    static constexpr const char* BOOM_Ball = "Boom(Clone)";
    static constexpr const char* CAIQIU_Ball = "caiqiu(Clone)";
    static constexpr const char* LIGHT_Ball = "ligthning(Clone)";
    static constexpr const char* LASER_Ball = "laser(Clone)";
    static constexpr const char* LIHUA_Ball = "lihuaball";
    static constexpr const char* OPEN = "open";
    static constexpr const char* LIHUA = "lihua";
    static constexpr const char* XX_Ball = "start";
    static constexpr const char* GOLD_Ball = "gold";
    static constexpr const char* DIAN_Ball = "dian";
    static constexpr const char* Boomring = "boomring";

    // --- persistent progress, balances and stocks ---
    int LeveL = 1;
    int gold = 0;
    int goldNumber = 0;
    float dollarNumber = 0;
    float currentDollarNumber = 0;
    float amazonNumber = 0;
    int boomNumber = 0;
    int caiqiuNumber = 0;
    int lightningNmber = 0;
    int laserNumber = 0;
    int hammerNumber = 0;
    int allXxNumber = 0;
    int proIndex = 0;
    int saveDay = 0;
    int clickFreePro = 0;
    int adIndex = 0;
    int shaizi = 0;
    int baoshi = 0;

    // --- remote-configured numbers ---
    int openBox1 = 2;
    int openBox2 = 5;
    bool numerical = false;

    // --- the level being played ---
    int moveNum = 0;
    int currentScore = 0;
    int xxNumber = 0;
    int resurrectionNumber = 1;
    int currentGold = 0;
    int FirstExitTiming = 4;
    bool isPro = true;
    int ballScore = 50;

    // --- per-shot reward flags ---
    bool isAmazon = false;
    bool isVibarDollar = true;
    bool isVibarGold = true;
    int currentGoldNumber = 0;

    // --- input and flow flags ---
    bool isShort = false;
    bool isHammer = false;
    bool isAd = false;
    bool openWin = false;
    bool changeText = false;
    bool clickRest = false;
    bool secondBall = true;
    int openProInfoindex = 0;
    int pSecond = 0;

    // --- matching and burst working state ---
    BallList m_listA, m_listB, addedObj;
    std::stack<BallRef> m_stackA;
    std::map<int, BallList> destroy_B;
    int desIndex = 1;
    bool startdic = true;
    float desDicTime = 0.077f;
    int boomIndex = 0, caiqiuIndex = 0, caiqiuBallcount = 0;
    bool boomTx = false, caiqiuTx = false, musicPro = false;
    bool isDollarBall = false;
    BallRef g, g1;

    // --- falling working state ---
    BallList topBall, thisAllBall, linkTopBall, lostLink;
    int headR = 0;
    float speed = 0;
    bool moveCarmera = true;
    float boomPwNumber = 10;
    engine::AnimationCurve curve;
    std::vector<engine::TemplateRef> uiBall;

    // --- pickups and rewards ---
    GoldAndDollarRandomUtil* my_Dollar = nullptr;
    int amazonBallNumber = 0;
    std::vector<engine::Vec2> amazonPoint;
    std::vector<engine::Vec2> desBallObj;
    engine::Vec2 boxPoint{};
    int iconIndex = 0;
    float boxNumber = 0;
    int desBallGoldNumber = 0;
    float dollarsFlying = 0;  // dollars drawn whose icon has not reached the top bar yet
    int boardAttempt = 0;     // a new number at every level start and when the board is left for home
    engine::TemplateRef flyGold, flyDollar, flyAmazon, flyBox, score50, score100;
    std::vector<std::string> boxIcon;   // sprite names by reward code
    BallRef targetPoint, lihuaWin;
    std::vector<std::string> sp_Dollars;  // dollar-ball sprite names

    // --- daily treasure activity ---
    bool m_boxInfo[9] = {false, false, false, false, false, false, false, false, false};
    int m_sprite[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    int clickBoxNumber = 0;
    int clickBoxTime = 0;
    int sumTime = 0;
    bool startCountDown = false;
    bool isRefresh = false;
    bool countTime = false;
    BallRef time;  // the countdown's text label
    // The daily pots' cycle countdown (GameManagerActivity.cpp): runs, by the
    // wall clock, until clickBoxTime; then the pots must be reset (isRefresh).
    static constexpr int kPotCycleSeconds = 6 * 3600;
    engine::Routine countdown();
    void startTime();
    void stopTime();
    // The countdown label's text for the time left, never below zero nor
    // above a whole cycle (the clock may be set back).
    static std::string countdownText(int secondsLeft);

    // --- launcher ---
    BallRef ballNumber[2];  // slot 0 fires next, slot 1 waits
    std::vector<engine::TemplateRef> allBall;  // ball templates, by kind and pickup
    BallRef shorts1, shorts2;
    BallRef clickShortPoint;

    // --- references to scene objects and services ---
    ReadMapInfo* loadMap = nullptr;
    MyPool* objectPool = nullptr;
    PAudiosManager* audios = nullptr;
    Exchange* exChange = nullptr;
    Currency* currency = nullptr;
    std::string curCt;
    BallRef topMenuUi, menuUi, scoreUi;
    BallRef moveNumber;
    engine::Ref<engine::Camera> uiCamera;
    BallRef winJdt, shortObj, settingObjRest;
    engine::TemplateRef laserBall;  // the laser beam effect
    std::string ThailandFont = "NotoSansThai-Regular";
    std::string BrazilFont = "NotoSans-Regular";
    std::string VietnamFont = "NotoSans-Regular";
    std::string IndonesiaAndUsaFont = "NotoSans-Regular";

    float gameTime = 0;

    // --- lifecycle ---
    void awake() override;
    void start() override;
    void update() override;
    // The scene is going: nothing may reach this game state any more.
    void onDestroy() override;

    // Reloads the daily-activity fields from the preference store.
    void getBoxInfo();
    // A stored balance above its cap counts as at the cap, and none is negative.
    void keepBalancesWithinCaps();
    // The preference under which the dollar doubling keeps a won level's
    // dollars until they are paid; the next start pays what it finds there.
    static constexpr const char* kPendingDollarsKey = "currentDollarNumber";
    void payPendingDollars();

    // --- launcher queue ---
    engine::Object& CreatBall(int b);
    void ballStart();
    void creatOneBall();
    void creatSecondBall();

    // The ball template for a kind and pickup (the template table).
    static int templateIndex(int ballKind, int pickup);

    // ===== Matching and bursting (GameManagerMatching.cpp) =====
    // A group of touching balls of one colour bursts: ring by ring outwards
    // from the landed ball, or all at once after bomb, laser and lightning.
    //
    // Two circles touch when their centres are closer than 1.01 x the sum of
    // their radii (2.02 r for two board balls).
    static bool intersect(engine::Vec2 vect1, float radius1, engine::Vec2 vect2, float radius2);
    // Appends every board ball of kind t to m_listA, rows from the bottom,
    // columns from the left.
    void selectBallType(int t);
    // The group search from g over the candidates in `list` (normally
    // m_listA): appends g and the balls connected to it by touching to
    // m_listB, skipping balls already there; then clears `list` and m_stackA.
    void all_intersect(BallRef g, BallList& list);
    // Extends m_listB with the board balls of kind t that touch it, also
    // through each other, each in the place the work stack finds it: the sha
    // ball rule of every burst (kind 9). Uses m_listA for the candidates.
    void addTouchingOfKind(int t);
    // Files g into ring round(a / 2r) of destroy_B unless it is filed already.
    void addDic(float a, BallRef g);
    // Puts g into ring `index` when it lies within 2.1 r of a ball of ring index - 1.
    void selectRoundBall(int index, BallRef g);
    // Scores and removes the balls of m_listB, then clears it.
    void destroBall();
    // The staged burst, started by destroBall (its first ring goes at once).
    engine::Routine desDicBall();
    // The praise image for a burst of n balls (0-4), or -1 below three.
    static int praiseImageFor(int n);
    // Whether a burst holding a dollar pickup on `level` asks for the
    // full-screen advert, with N levels free of it and F levels skipped between.
    static bool dollarBurstWantsAdvert(int level, int freeLevels, int skippedLevels);

    // ===== Falling (GameManagerFalling.cpp) =====
    // Balls no longer linked to the top row fall, score 100 each, and the
    // camera and launcher scroll to the new lowest ball.
    //
    // Seconds each ring of a staged burst is given before the board is checked.
    static constexpr double ringAllowance = 0.073;
    void selectTopBall();
    void selectAllBall();
    // Start on this component after the burst: waits out the rings, drops the
    // detached balls and scrolls the camera (sets speed).
    engine::Routine selectLinkTopBall();
    engine::Routine desLostLinkBall();
    engine::Routine BoomImageAdd();
    // The column a falling ball drifts to: `offset` columns left, or right
    // when that leaves the board.
    // Sends a ball off the board: it drifts a few columns sideways (never
    // by the same count as the ball before, kept in `lastOffset`) while it
    // falls along the scene's curve, and its cell empties.
    void tumbleBall(engine::Object& ball, int& lastOffset);
    static constexpr float kTumbleSeconds = 0.5f;
    static int fallColumn(int column, int offset, int columns);

    // ===== Effects, score texts and pickups (GameManagerEffects.cpp) =====
    // An effect object from the pool, or nullptr without a template.
    engine::Object* CreateTx(const std::string& name);
    // Plays the effect a ball or effect name stands for at `point`; nullptr
    // for names with no effect. The caller hands it back to the pool.
    engine::Object* PlayTx(const std::string& name, engine::Vec3 point);
    // Floats the ordinary score text over ball g.
    void ShowScore(engine::Vec3 point, BallRef g);
    // Floats the bonus score text at `point`.
    void addScore100(engine::Vec3 point, BallRef g);
    // The praise popup number i (0-4): the message "showImage" with i to scoreUi.
    void showScoreImage(int i);
    // Pays the pickup p of ball g: coins at once with the top bar counting
    // up, dollars when their icon reaches the top bar, gift cards and boxes
    // behind their placements. Collected cells go into desBallObj.
    void caseTheBallPro(PropsType p, BallRef g);
    // Flies an icon made from `creat` from ball g to a top-bar slot; `ballDollar`
    // dollars are added to the level's dollars when it arrives (0 for other pickups).
    void ShowImage(engine::Vec3 point, BallRef g, const engine::TemplateRef& creat, TopBarSlot target, float ballDollar);
    // Flies the box reward icon boxIcon[index] from `point` to targetPoint.
    void ShowBox(int index, BallRef g, engine::Vec2 point);
    // Offers the gift-card placement, once per shot.
    void succesAmazon();
    // The gift-card placement's reward: one drawn rate for every gift-card
    // ball since the last payout.
    void addAmazon();
    // The box placement's reward: draws and grants a box prize and shows it.
    void succesBox();
    // Vibrates once (the sound player's switch decides).
    void vibrateOnce();
    // What a dollar pickup pays now: the first levels' fixed amounts, else a
    // draw; never more than is left under the cap once the dollars still
    // flying to the top bar have arrived.
    float dollarPickupAmount() const;

private:
    // Internals of the rules above (new public members belong above this block).
    // The group search from the start balls over `candidates`, appending to
    // `result` what is not in it yet; taken candidates are emptied.
    void floodFromBalls(const BallList& starts, BallList& candidates, BallList& result);
    // PlayTx, and the effect back to the pool one second later.
    void playPooledEffect(const std::string& name, engine::Vec2 point);
    // A gift-card ball is counted once per cell centre in a level.
    void countGiftCard(const engine::Object& ball);
    // The top bar redraws the score: the message "changeScore" to topMenuUi.
    void refreshTopBarScore();
    void floatScoreText(const engine::TemplateRef& text, engine::Vec3 world);
    // Where a world point shows in a screen layer's own coordinates.
    engine::Vec3 layerPointOver(engine::Object& layer, engine::Vec3 world) const;
    static engine::Vec3 keptOnScreen(engine::Object& label, engine::Object& layer, engine::Vec3 point);
    void payCoins(engine::Object& ball);
    void payDollars(engine::Object& ball);
    engine::Routine flyIcon(engine::Ref<engine::Object> icon, TopBarSlot target, float ballDollar);
    engine::Routine flyBoxIcon(engine::Ref<engine::Object> icon);
    UITopMenu* topBar() const;
    // The rings of a staged burst from m_listB into destroy_B and addedObj.
    void fileBurstRings();
    void removeAtOnce();
    void removeAtOnceOne(engine::Object& ball);
    void burstRingBall(engine::Object& ball);
    void findDetachedBalls();
    void dropBall(engine::Object& ball);
    // One fallen ball's icon flies from over it into the props bar's bomb button.
    void flyPowerIcon(MyMenu& bar, const engine::Object& ball);

    BoardScratch boardSearch_;
};

void registerGameManager();

}  // namespace hexpop
