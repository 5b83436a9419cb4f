#pragma once
// Colliders of neighbouring objects often continue each other's surface (the planks of two
// tiles side by side). Box2D collides a ball with each polygon on its own, so at the seam the
// ball also touches the next polygon's corner and is thrown up. A contact with a corner that
// lies on another collider's face, where that face continues the corner's own face in a
// straight line, is such a seam: the ball rolls on over the face instead.
class b2Contact;

namespace platform {

// True when the contact is a ball touching a polygon's corner that sits inside a straight
// surface made with a neighbouring polygon.
bool IsSeamCornerContact(b2Contact& contact);

}  // namespace platform
