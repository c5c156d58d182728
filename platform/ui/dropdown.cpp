/*
 * Keeps a chosen index over a list of texts and shows the choice in a caption. Opening copies the
 * list template, fills the copy with one clickable item per option and remembers it in `list_`,
 * which also serves as the open flag. A click on an item goes back through setValue() and close(),
 * and close() discards the copy.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"

namespace plat {

PLAT_REGISTER(Dropdown, r) {
  describeSelectable(r);
  r.field("options", &Dropdown::options);
  // Loading goes through the silent setter, so it raises no onValueChanged.
  r.property("value", &Dropdown::value, &Dropdown::setValueSilently);
  r.field("captionText", &Dropdown::captionText);
  r.field("itemText", &Dropdown::itemText);
  r.field("listTemplate", &Dropdown::listTemplate);
  r.field("onValueChanged", &Dropdown::onValueChanged);
  r.op("SetValue", &Dropdown::setValue);
  r.op("AddOption", &Dropdown::addOption);
  r.op("ClearOptions", &Dropdown::clearOptions);
  r.op("Open", &Dropdown::open);
  r.op("Close", &Dropdown::close);
}

PLAT_REGISTER(DropdownItem, r) {
  r.field("dropdown", &DropdownItem::dropdown);
  r.field("index", &DropdownItem::index);
}

// Clamping happens on reading, as a silently set index is stored raw: 5 with three options reads
// as 2, and reads as 5 once three more are added.
int Dropdown::value() const {
  if (options.empty()) return 0;
  return std::clamp(value_, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::setValue(int index) {
  // Old and new values are compared after clamping: with three options and 2 chosen, setValue(7)
  // stores 2 and raises nothing.
  int before = value();
  value_ = index;
  value_ = value();
  refreshShownValue();
  if (value() != before) onValueChanged.raise(value());
}

void Dropdown::clearOptions() {
  options.clear();
  value_ = 0;
  refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
  options.insert(options.end(), texts.begin(), texts.end());
  refreshShownValue();
}

void Dropdown::refreshShownValue() {
  if (Text* caption = captionText.get()) caption->text = options.empty() ? "" : options[static_cast<size_t>(value())];
}

namespace {
// The child indices that lead from `from` down to `to`; false when `to` is
// not below `from`.
bool pathBetween(const SceneObject& from, const SceneObject& to, std::vector<int>& out) {
  out.clear();
  // Climbs from `to` towards `from`, putting each index in front, so the result reads downwards:
  // {0, 2} means child 0, then its child 2.
  for (const SceneObject* o = &to; o != &from; o = o->parent()) {
    const SceneObject* p = o->parent();
    if (!p) return false;
    for (int i = 0; i < p->childCount(); ++i)
      if (p->child(i) == o) out.insert(out.begin(), i);
  }
  return true;
}
SceneObject* follow(SceneObject& from, const std::vector<int>& path) {
  SceneObject* o = &from;
  for (int i : path) o = o ? o->child(i) : nullptr;
  return o;
}
}  // namespace

void Dropdown::open() {
  if (isOpen()) return;
  SceneObject* templ = listTemplate.get();
  if (!templ) {
    Log::engine("Dropdown on '" + object().path() + "' has no listTemplate to open");
    return;
  }
  SceneObject& list = object().world().copy(*templ, templ->parent());
  list.setName(templ->name() + " (open)");
  list_ = list;
  // The items are built before the list is activated.
  fillItems(list);
  list.setActive(true);
}

void Dropdown::fillItems(SceneObject& list) {
  Text* label = itemText.get();
  std::vector<int> toItem, toLabel;
  // itemText points into the template, not the copy, so its place is recorded as child indices and
  // followed again in the copied list.
  if (!label || !label->object().parent() || !listTemplate || !pathBetween(*listTemplate.get(), *label->object().parent(), toItem)) return;
  pathBetween(*label->object().parent(), label->object(), toLabel);
  SceneObject* itemTemplate = follow(list, toItem);
  if (!itemTemplate) return;
  for (size_t i = 0; i < options.size(); ++i) {
    SceneObject& item = object().world().copy(*itemTemplate, itemTemplate->parent());
    item.setName(itemTemplate->name() + " " + std::to_string(i));
    if (SceneObject* l = follow(item, toLabel))
      if (Text* t = l->get<Text>()) t->text = options[i];
    DropdownItem& pick = item.add<DropdownItem>();
    pick.dropdown = this;
    pick.index = static_cast<int>(i);
    item.setActive(true);
  }
  // The copied item pattern is hidden last; the items made from it were each activated on their
  // own.
  itemTemplate->setActive(false);
}

void Dropdown::close() {
  SceneObject* list = list_.get();
  // Forgotten first, so isOpen() is already false for anything that runs while the list is being
  // deactivated.
  list_.reset();
  if (!list) return;
  list->setActive(false);
  list->world().remove(*list);
}

void Dropdown::onPointerClick(const PointerInfo&) {
  if (isInteractable()) open();
}

void Dropdown::onDisable() {
  Selectable::onDisable();
  // A drop-down being removed leaves its list to the same removal pass.
  if (!removalPending() && !object().removalPending()) close();
}

void DropdownItem::onPointerClick(const PointerInfo&) {
  Dropdown* d = dropdown.get();
  if (!d) return;
  // Listeners run while the list is still open. close() then removes the list this item belongs
  // to, so it must stay the last step.
  d->setValue(index);
  d->close();
}

}  // namespace plat
