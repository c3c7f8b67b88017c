// Match finding and bursting: the group search behind every shot, and the
// removal of a burst set, ring by ring outwards from the landed ball or all
// at once after bomb, laser and lightning shots.
#include <algorithm>
#include <cmath>

#include "audio/PAudiosManager.h"
#include "game/GameManager.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "sdk/facade/QSDKManager.h"

namespace hexpop {

using engine::Object;
using engine::Vec2;

namespace {

// The first pause between rings, how much each ring shortens it, and the
// shortest it gets: 0.073, 0.069, ... 0.053, then 0.05 s.
constexpr float kFirstRingDelay = 0.077f;
constexpr float kRingDelayStep = 0.004f;
constexpr float kShortestRingDelay = 0.05f;

bool contains(const BallList& list, const Object* ball) {
    return std::any_of(list.begin(), list.end(), [ball](const BallRef& r) { return r.get() == ball; });
}

float radiusOf(const ReadMapInfo* board) { return board ? board->m_BallRadius : 0.295f; }

// Where a ball's cell is: its record's centre, or where it stands.
Vec2 centreOf(const Object& ball) {
    const BallRecord* record = recordOf(&ball);
    return record ? record->ballPostion : ball.transform().position().xy();
}

PropsType pickupOf(const Object& ball) {
    const BallRecord* record = recordOf(&ball);
    return record ? record->ballData->propsType : PropsType::None;
}

// Drops destroyed balls and second mentions of a ball, keeping the order.
void compact(BallList& list) {
    BallList kept;
    kept.reserve(list.size());
    for (const BallRef& ball : list)
        if (ball && !contains(kept, ball.get())) kept.push_back(ball);
    list.swap(kept);
}

}  // namespace

bool GameManager::intersect(Vec2 vect1, float radius1, Vec2 vect2, float radius2) {
    return circlesTouch(vect1, radius1, vect2, radius2);
}

void GameManager::selectBallType(int t) {
    if (loadMap) appendBoardBalls(*loadMap, 0, loadMap->curY, t, m_listA);
}

void GameManager::all_intersect(BallRef g, BallList& list) {
    if (g) floodFromBalls(BallList{g}, list, m_listB);
    list.clear();
    while (!m_stackA.empty()) m_stackA.pop();
}

void GameManager::addTouchingOfKind(int t) {
    const BallList set = m_listB;
    m_listB.clear();
    selectBallType(t);
    floodFromBalls(set, m_listA, m_listB);
    while (!m_stackA.empty()) m_stackA.pop();
}

void GameManager::floodFromBalls(const BallList& starts, BallList& candidates, BallList& result) {
    if (!loadMap) return;
    BoardScratch& s = boardSearch_;
    s.prepare(*loadMap);
    s.group.reset(s.grid.cellCount());
    s.candidateCells.clear();
    for (size_t k = 0; k < candidates.size(); ++k) {
        Object* ball = candidates[k].get();
        const int cell = boardCellOf(*loadMap, ball);
        s.candidateCells.push_back(cell);
        if (cell < 0 || s.group.rank[static_cast<size_t>(cell)] != GroupSearch::kNotCandidate) continue;
        s.group.rank[static_cast<size_t>(cell)] = static_cast<int>(k);
        s.place(cell, ball, recordOf(ball)->ballPostion);
    }
    for (const BallRef& listed : result)
        if (const int cell = boardCellOf(*loadMap, listed.get()); cell >= 0) s.group.listed[static_cast<size_t>(cell)] = 1;
    s.starts.clear();
    s.startBalls.clear();
    for (const BallRef& start : starts) {
        if (!start) continue;
        // A board ball is where its cell says; anything else (the landing marker) where it stands.
        const int cell = boardCellOf(*loadMap, start.get());
        const Vec2 centre = cell >= 0 ? recordOf(start.get())->ballPostion : start->transform().position().xy();
        s.starts.push_back({centre, cell, contains(result, start.get())});
        s.startBalls.push_back(start.get());
    }

    s.cells.clear();
    s.group.flood(s.grid, s.starts, s.cells);
    for (int id : s.cells) {
        Object* ball = GroupSearch::isStart(id) ? s.startBalls[static_cast<size_t>(GroupSearch::startIndex(id))]
                                                : s.ballAt[static_cast<size_t>(id)];
        result.push_back(ball);
    }
    // The candidates the search took leave the list, as the game's search empties their slots.
    for (size_t k = 0; k < candidates.size(); ++k) {
        const int cell = s.candidateCells[k];
        if (cell >= 0 && s.group.rank[static_cast<size_t>(cell)] == GroupSearch::kNotCandidate) candidates[k].reset();
    }
}

void GameManager::addDic(float a, BallRef g) {
    if (!g || contains(addedObj, g.get())) return;
    const int ring = static_cast<int>(std::nearbyint(a / (2 * radiusOf(loadMap))));
    destroy_B[ring].push_back(g);
    addedObj.push_back(g);
}

void GameManager::selectRoundBall(int index, BallRef g) {
    auto previous = destroy_B.find(index - 1);
    if (!g || previous == destroy_B.end()) return;
    const float reach = kRingReachRadii * radiusOf(loadMap);
    const Vec2 at = g->transform().position().xy();
    for (const BallRef& b : previous->second) {
        if (b && withinReach(b->transform().position().xy(), at, reach) && !contains(addedObj, g.get())) {
            destroy_B[index].push_back(g);
            addedObj.push_back(g);
        }
    }
}

void GameManager::countGiftCard(const Object& ball) {
    if (pickupOf(ball) != PropsType::amazon) return;
    const Vec2 centre = centreOf(ball);
    if (std::find(amazonPoint.begin(), amazonPoint.end(), centre) != amazonPoint.end()) return;
    ++amazonBallNumber;
    amazonPoint.push_back(centre);
}

int GameManager::praiseImageFor(int n) {
    if (n < 3) return -1;
    if (n <= 5) return 0;
    if (n <= 10) return 1;
    if (n <= 15) return 2;
    if (n <= 20) return 3;
    return 4;
}

bool GameManager::dollarBurstWantsAdvert(int level, int freeLevels, int skippedLevels) {
    if (level <= freeLevels) return false;
    const int past = level - freeLevels - 1;
    const int every = skippedLevels + 1;
    // With no spacing at all the advert comes once, on the first level past the free ones.
    return every == 0 ? past == 0 : past % every == 0;
}

void GameManager::destroBall() {
    addedObj.clear();
    PAudiosManager::play(&PAudiosManager::clear);
    boomTx = false;
    caiqiuTx = false;
    // A set holding a ball twice would never finish its rings; a destroyed
    // ball has nothing left to burst.
    compact(m_listB);
    for (const BallRef& ball : m_listB) countGiftCard(*ball);

    if (startdic) fileBurstRings();
    else removeAtOnce();

    const int n = static_cast<int>(m_listB.size());
    currentScore += n * ballScore;
    refreshTopBarScore();
    if (const int praise = praiseImageFor(n); praise >= 0) showScoreImage(praise);

    m_listB.clear();
    if (startdic) startRoutine("desDicBall", desDicBall());
    startdic = true;
}

void GameManager::fileBurstRings() {
    BoardScratch& s = boardSearch_;
    s.points.clear();
    for (const BallRef& ball : m_listB) s.points.push_back(ball->transform().position().xy());
    const int rings = s.rings.build(s.points, kRingReachRadii * radiusOf(loadMap));

    destroy_B.clear();
    for (int ring = 0; ring < rings; ++ring) {
        BallList& members = destroy_B[ring];
        for (size_t i = 0; i < m_listB.size(); ++i) {
            if (s.rings.ringOf[i] != ring) continue;
            members.push_back(m_listB[i]);
            addedObj.push_back(m_listB[i]);
        }
    }
    desIndex = std::max(1, rings);
}

void GameManager::removeAtOnce() {
    const BallList set = m_listB;
    for (const BallRef& ball : set)
        if (ball) removeAtOnceOne(*ball);
}

void GameManager::removeAtOnceOne(Object& ball) {
    const Vec2 centre = centreOf(ball);
    caseTheBallPro(pickupOf(ball), &ball);
    if (loadMap) emptyCellOf(*loadMap, ball, false);
    if (ball.name == BOOM_Ball) {
        // Only the first bomb of a level shows its blast; later bombs show none.
        boomTx = true;
        if (boomIndex == 0) {
            boomIndex = 1;
            playPooledEffect(ball.name, centre);
        }
    } else {
        if (boomTx) playPooledEffect(Boomring, centre);
        playPooledEffect(ball.name, centre);
    }
    ShowScore(ball.transform().position(), &ball);
    engine::destroy(&ball);
}

engine::Routine GameManager::desDicBall() {
    caiqiuIndex = 0;
    caiqiuBallcount = 0;
    desDicTime = kFirstRingDelay;
    isDollarBall = false;
    // The whole set leaves the grid now, so the falling rules see it gone;
    // each ball keeps its pickup until it bursts.
    for (const BallRef& ball : addedObj) {
        if (!ball) continue;
        countGiftCard(*ball);
        if (loadMap) emptyCellOf(*loadMap, *ball, true);
    }
    // The routine plays its own copy of the rings, so nothing done to destroy_B
    // while it waits can make it skip a ball or burst one twice.
    const std::map<int, BallList> rings = destroy_B;
    for (int i = 0;; ++i) {
        auto found = rings.find(i);
        if (found == rings.end()) break;
        const BallList& ring = found->second;
        musicPro = false;
        for (const BallRef& ball : ring)
            if (ball) burstRingBall(*ball);
        desDicTime = std::max(kShortestRingDelay, desDicTime - kRingDelayStep);
        PAudiosManager::play(musicPro ? &PAudiosManager::specialBubble : &PAudiosManager::clear);
        co_await engine::wait(desDicTime);
    }
    destroy_B.clear();
    addedObj.clear();

    if (isDollarBall && dollarBurstWantsAdvert(LeveL, QSDKManager::GetAB(remote::leveldollar_nofull),
                                               QSDKManager::GetAB(remote::leveldollar_full))) {
        // An interstitial with no continuation.
        QSDKManager::OnAdClick(FullAdsType::DollarFull, nullptr);
    }
}

void GameManager::burstRingBall(Object& ball) {
    BallRecord* record = recordOf(&ball);
    const PropsType pickup = pickupOf(ball);
    if (pickup == PropsType::dollar || pickup == PropsType::amazon || pickup == PropsType::box) musicPro = true;
    if (pickup == PropsType::dollar) isDollarBall = true;

    // Once a rainbow ball has burst, every later ball shows the rainbow ring.
    const Vec2 centre = centreOf(ball);
    if (ball.name == CAIQIU_Ball) {
        if (caiqiuIndex == 0) {
            caiqiuIndex = 1;
            playPooledEffect(CAIQIU_Ball, centre);
            caiqiuTx = true;
        }
    } else {
        playPooledEffect(caiqiuTx ? std::string(CAIQIU_Ball) : ball.name, centre);
    }
    caseTheBallPro(pickup, &ball);
    ShowScore(ball.transform().position(), &ball);
    if (record) record->ballData->propsType = PropsType::None;
    engine::destroy(&ball);
}

}  // namespace hexpop
