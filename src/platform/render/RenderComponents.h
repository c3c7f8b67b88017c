#pragma once
// Registers the drawing components with the component registry, so templates
// can give objects cameras, sprites, lines, particles and materials:
//   {"type": "Camera", "orthographicSize": 5.79, "depth": 0, "clearColor": "#30507aff"}
//   {"type": "SpriteRenderer", "sprite": "ball_red", "color": "#ffffffff", "sortingOrder": 2,
//    "flipX": false, "flipY": false, "size": [0.59, 0.59]}
//   {"type": "LineRenderer", "positions": [[0, 0, 0], [1, 2, 0]], "useWorldSpace": true,
//    "startWidth": 0.4, "endWidth": 0.3, "startColor": "#ffffff", "endColor": "#ffffff",
//    "material": {"ref": "Materials/redLine"}, "sortingOrder": 5}
//   {"type": "ParticleEmitter", "emissionRate": 30, "lifetime": 0.6, "startSpeed": 2, "startSize": 0.15,
//    "endSize": 0.05, "startColor": "#c00819", "fadeOut": true, "gravity": [0, -2], "spreadAngle": 20,
//    "sprite": "", "playOnAwake": true, "looping": true, "duration": 1, "maxParticles": 200, "sortingOrder": 6}
//   {"type": "Material", "color": "#ff0000", "texture": "", "floats": {"_Brightness": 1}}
namespace engine {

void registerRenderComponents();

}  // namespace engine
