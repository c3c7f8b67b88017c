#pragma once
// Registers the screen-layer components with the component registry, so
// templates can build screens:
//   "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//            "anchoredPosition": [0, -80], "sizeDelta": [0, 0]}
//   {"type": "Image", "sprite": "panel", "color": "#ffffffff", "fillAmount": 0.5,
//    "fillMethod": 2, "fillOrigin": 0, "raycastTarget": true, "preserveAspect": false}
//   {"type": "Text", "text": "Level 1", "font": "NotoSans-Bold", "fontSize": 40,
//    "color": "#ffffff", "alignment": 4}
//   {"type": "RawImage", "texture": "reel", "uvRect": [0, 0, 0.2, 1]}
//   {"type": "CanvasGroup", "alpha": 1, "interactable": true, "blocksRaycasts": true}
//   {"type": "Button", "interactable": true}
//   {"type": "InputField", "text": "", "textComponent": {"ref": "Text"}, "placeholder": {"ref": "Hint"}}
//   {"type": "Canvas", "sortingOrder": 0}
namespace engine {

void registerUiComponents();

}  // namespace engine
