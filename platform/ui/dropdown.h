#pragma once
// A drop-down list of text entries. `value` is the chosen entry's index,
// always read clamped to the entries (0 when there are none);
// `onValueChanged(value)` is raised when it changes, by a pick or by code.
// `captionText` shows the chosen entry.
//
// open() copies `listTemplate` (an inactive object, often a child of the
// drop-down) beside it and fills it with one item per entry: a copy of the
// object holding `itemText`'s label (itemText's parent), whose label gets the
// entry's text and which picks the entry when clicked. Opening an open list
// does nothing; picking an item or close() removes the copy.
#include <string>
#include <vector>

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace plat {

class Text;

class Dropdown final : public Selectable {
  PLAT_COMPONENT(Dropdown)
 public:
  std::vector<std::string> options;
  Ref<Text> captionText;
  Ref<Text> itemText;
  Ref<SceneObject> listTemplate;
  UiEvent<int> onValueChanged;

  int value() const;
  void setValue(int index);
  void setValueSilently(int index) { value_ = index; }

  void clearOptions();
  void addOptions(const std::vector<std::string>& texts);
  void addOption(std::string text) { addOptions({std::move(text)}); }

  void open();
  void close();
  bool isOpen() const { return static_cast<bool>(list_); }
  // The open list's copy, or null.
  SceneObject* openList() const { return list_.get(); }

  void onPointerClick(const PointerInfo&) override;
  void onStart() override { refreshShownValue(); }
  void onDisable() override;

 private:
  void refreshShownValue();
  void fillItems(SceneObject& list);
  int value_ = 0;
  Ref<SceneObject> list_;
};

// One entry of an open list: picks its entry when clicked.
class DropdownItem final : public Component, public PointerReceiver {
  PLAT_COMPONENT(DropdownItem)
 public:
  Ref<Dropdown> dropdown;
  int index = 0;
  void onPointerClick(const PointerInfo&) override;
};

}  // namespace plat
