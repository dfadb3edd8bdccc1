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

  // The game's own question to the parent has been answered yes; a browser that has not been asked asks now. Its
  // answer is read each time the page is hidden.
  Module.askForNotifications = function () {
    if (!('Notification' in window) || Notification.permission !== 'default') return;
    try {
      var asked = Notification.requestPermission();
      if (asked && asked.catch) asked.catch(function (error) { err('tollimo: notifications not asked: ' + error); });
    } catch (error) {
      err('tollimo: notifications not asked: ' + error);
    }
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
    var options = {body: entry.text, icon: 'icon-192.png', tag: entry.data, data: entry.data};
    var reminder;
    try {
      reminder = new Notification(entry.title, options);
    } catch (error) {
      // A phone's browser shows no notification made by the page itself, only one through the page's worker, which
      // passes its tap back (service_worker.js).
      if (!navigator.serviceWorker) return err('tollimo: no reminder shown: ' + error);
      navigator.serviceWorker.ready.then(function (registration) {
        return registration.showNotification(entry.title, options);
      }).then(function () {
        Module.shownReminders.push({title: entry.title, body: entry.text, data: entry.data});
      }, function (failed) {
        err('tollimo: no reminder shown: ' + failed);
      });
      return;
    }
    reminder.onclick = function () {
      tapped = entry.data;
      window.focus();
      reminder.close();
    };
    Module.shownReminders.push(reminder);
  }

  if (navigator.serviceWorker) {
    navigator.serviceWorker.addEventListener('message', function (event) {
      if (event.data && typeof event.data.tappedReminder === 'string') tapped = event.data.tappedReminder;
    });
  }

  // The installed game, opened again while it is open, comes forward as it is (the manifest's launch handler): a
  // reminder in the address that it was opened at is taken as a tap on it. The first launch is the page's own
  // address, which the game has read already.
  if (window.launchQueue) {
    var opened = location.href;
    window.launchQueue.setConsumer(function (launch) {
      var first = opened;
      opened = null;
      if (!launch.targetURL || launch.targetURL === first) return;
      var reminder = new URL(launch.targetURL).searchParams.get('notification');
      if (reminder != null) tapped = reminder;
    });
  }

  document.addEventListener('visibilitychange', function () {
    forget();
    if (document.visibilityState !== 'hidden') return;
    if (!('Notification' in window) || Notification.permission !== 'granted') return;
    // Where two pages of the game are open, only the one that keeps the save reminds: the other's reminders are of
    // a game that is not kept, and a tap on one would bring that page forward (one_game.js).
    if (Module.isTheOnlyGame && !Module.isTheOnlyGame()) return;
    // After the game's own handler, which pauses it and sets its reminders.
    setTimeout(function () {
      pending().forEach(function (entry) {
        if (typeof entry.due !== 'number' || !entry.title) return;
        timers.push(setTimeout(function () { show(entry); }, Math.max(0, entry.due * 1000 - Date.now())));
      });
    }, 0);
  });
})();
