#pragma once

#include "engine/scene/scene.h"
#include "ui/look/look.h"

namespace tollimo {
class DecoratingStrip;
class TrayButton;
class TrayRow;
class TrayStrip;
}  // namespace tollimo

/// The looks of the trays. Each `Dress` builds, on a component's object, what the component needs.
namespace look {

/// An object for a strip, hidden, along the bottom of the screen.
Object& TrayPlace(Object& room, Name name);
void Dress(tollimo::TrayStrip& strip);
/// With the arrows and Done.
void Dress(tollimo::DecoratingStrip& strip);
void Dress(tollimo::TrayRow& tray);
void Dress(tollimo::TrayButton& item);

/// The template of a tray or a tray's button.
template <class T>
engine::Template TrayPart(Name name) {
  return [name](Object& parent) -> Object& {
    Object& part = parent.AddChild(name);
    Dress(part.Add<T>());
    return part;
  };
}

}  // namespace look
