// Reminders that fall due while the page is open but hidden appear as the browser's notifications, where the browser
// allows this page to show them. The game keeps its reminders in the data folder as on the desktop
// (notifications.json); a hidden page sets a timer for each, and a tap on one brings the page to the front, where the
// game takes it (reminders.cpp) as it takes --notification. Those that fall due while the page is closed are offered
// by the game itself when it opens, as on the desktop.
(function () {
  var timers = [], tapped = null;
  // What the page has shown, for the browser tests, which cannot tap the system's own.
  Module.shownReminders = [];
  Module.isReminderTapped = function () { return tapped != null; };
  Module.takeTappedReminder = function () {
    var data = tapped;
    tapped = null;
    return data;
  };

  function forget() {
    timers.forEach(clearTimeout);
    timers = [];
  }

  function pending() {
    try {
      return JSON.parse(FS.readFile('/data/notifications.json', {encoding: 'utf8'}));
    } catch (error) {
      return [];
    }
  }

  function show(entry) {
    if (document.visibilityState !== 'hidden') return;
    var reminder = new Notification(entry.title, {body: entry.text, icon: 'icon-192.png', tag: entry.data});
    reminder.onclick = function () {
      tapped = entry.data;
      window.focus();
      reminder.close();
    };
    Module.shownReminders.push(reminder);
  }

  document.addEventListener('visibilitychange', function () {
    forget();
    if (document.visibilityState !== 'hidden') return;
    if (!('Notification' in window) || Notification.permission !== 'granted') return;
    // After the game's own handler, which pauses it and sets its reminders.
    setTimeout(function () {
      pending().forEach(function (entry) {
        if (typeof entry.due !== 'number' || !entry.title) return;
        timers.push(setTimeout(function () { show(entry); }, Math.max(0, entry.due * 1000 - Date.now())));
      });
    }, 0);
  });
})();
