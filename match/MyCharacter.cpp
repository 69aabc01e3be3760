/*
 * Fetches the fighter's parts at Awake and passes its draw order on to the mesh renderer.
 */
#include "match/MyCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"

namespace tumbleberry {

void MyCharacter::Awake() {
  rb = gameObject().GetComponent<engine::Rigidbody2D>();
  coll = gameObject().GetComponent<engine::BoxCollider2D>();
  meshRender = gameObject().GetComponentInChildren<engine::Renderer>();
}

void MyCharacter::SetLayerOrder(int sortingOrder) {
  // The renderer is looked up once in Awake, so an earlier call does nothing.
  if (meshRender) meshRender->sortingOrder = sortingOrder;
}

}  // namespace tumbleberry
