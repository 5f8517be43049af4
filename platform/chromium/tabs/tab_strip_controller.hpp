#pragma once

class Browser;
class Profile;
class TabStripModel;

// What the tab strip's view asks of the browser it shows: its profile, its
// browser (none for a strip outside a browser window) and its tabs.
class TabStripController {
 public:
  // All three outlive the controller; `browser` may be null.
  TabStripController(Browser* browser, Profile* profile, TabStripModel* model)
      : browser_(browser), profile_(profile), model_(model) {}

  Browser* GetBrowser() const { return browser_; }
  Profile* GetProfile() const { return profile_; }
  TabStripModel* model() const { return model_; }

  // Opens a new tab at the end and makes it the active one.
  void CreateNewTab();

 private:
  Browser* browser_;
  Profile* profile_;
  TabStripModel* model_;
};
