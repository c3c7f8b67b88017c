#pragma once
// Everything game code needs to tween: the doMove/doScale/... shorthands,
// handles and their options, eases, loop types and animation curves.
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenScheduler.h"
#include "platform/tween/TweenShortcuts.h"
