// The page's own texts (covers, notices, the loading bar) in the game's eight languages, shown in
// the language the game speaks: its own answer once it runs; before that the one it will pick,
// the address's language=, else the one it spoke at the last visit, else the browser's first
// language (as the game reads it), else English.
"use strict";

window.orbitalBloomTexts = (function () {
  // A figure of megabytes with one decimal, written as the language writes it.
  const mb = (code, bytes) =>
    (bytes / 1048576).toLocaleString(code, { minimumFractionDigits: 1, maximumFractionDigits: 1 });

  const texts = {
    en: {
      noWebgl:
        "Orbital Bloom needs WebGL 2, which this browser does not offer. Update the browser, or turn on " +
        "hardware acceleration in its settings, and open this page again.",
      stopped: (what) => "The game stopped because of an error (" + what + "). Reload the page to play again.",
      failed: (code) => "The game could not start (code " + code + "). The browser's console says why.",
      ended: "The game has ended. Reload the page to play again.",
      notLoaded: (error) => "The game could not be loaded (" + error + "). Check the connection and reload the page.",
      loading: "Loading…",
      loaded: (got, total) => "Loading… " + (got / 1048576).toFixed(1) + " of " + (total / 1048576).toFixed(1) + " MB",
      turn: "turn your phone",
      memoryOnly: "Progress is kept only until this page is closed: this browser keeps no data for it.",
      mayClear:
        "This browser may clear the saved progress when it runs short of space. Add the game to the home " +
        "screen, or export the progress in the settings now and then, to keep it safe.",
      otherTab:
        "Orbital Bloom is already open in another tab or window. Play here instead? What was played there " +
        "is saved and comes along.",
      playHere: "Play here",
      moving: "Moving the game to this tab…",
      noAnswer: "The other tab of the game does not answer. Close it, and the game starts here.",
      movedAway: "Orbital Bloom now plays in another tab, with the progress made here.",
    },
    es: {
      noWebgl:
        "Orbital Bloom necesita WebGL 2, que este navegador no ofrece. Actualiza el navegador o activa la " +
        "aceleración por hardware en sus ajustes, y vuelve a abrir esta página.",
      stopped: (what) => "El juego se detuvo por un error (" + what + "). Recarga la página para volver a jugar.",
      failed: (code) => "El juego no pudo iniciarse (código " + code + "). La consola del navegador dice por qué.",
      ended: "El juego ha terminado. Recarga la página para volver a jugar.",
      notLoaded: (error) => "No se pudo cargar el juego (" + error + "). Comprueba la conexión y recarga la página.",
      loading: "Cargando…",
      loaded: (got, total) => "Cargando… " + mb("es", got) + " de " + mb("es", total) + " MB",
      turn: "gira el teléfono",
      memoryOnly: "El progreso solo se conserva hasta que cierres esta página: este navegador no guarda datos para ella.",
      mayClear:
        "Este navegador puede borrar el progreso guardado cuando le falte espacio. Añade el juego a la pantalla " +
        "de inicio, o exporta el progreso en los ajustes de vez en cuando, para tenerlo a salvo.",
      otherTab:
        "Orbital Bloom ya está abierto en otra pestaña o ventana. ¿Jugar aquí? Lo jugado allí está guardado y " +
        "viene contigo.",
      playHere: "Jugar aquí",
      moving: "Pasando el juego a esta pestaña…",
      noAnswer: "La otra pestaña del juego no responde. Ciérrala y el juego empezará aquí.",
      movedAway: "Orbital Bloom se juega ahora en otra pestaña, con el progreso hecho aquí.",
    },
    fr: {
      noWebgl:
        "Orbital Bloom a besoin de WebGL 2, que ce navigateur ne propose pas. Mettez le navigateur à jour, ou " +
        "activez l'accélération matérielle dans ses paramètres, puis rouvrez cette page.",
      stopped: (what) => "Le jeu s'est arrêté à cause d'une erreur (" + what + "). Rechargez la page pour rejouer.",
      failed: (code) => "Le jeu n'a pas pu démarrer (code " + code + "). La console du navigateur indique pourquoi.",
      ended: "Le jeu est terminé. Rechargez la page pour rejouer.",
      notLoaded: (error) => "Le jeu n'a pas pu être chargé (" + error + "). Vérifiez la connexion et rechargez la page.",
      loading: "Chargement…",
      loaded: (got, total) => "Chargement… " + mb("fr", got) + " sur " + mb("fr", total) + " Mo",
      turn: "tournez votre téléphone",
      memoryOnly:
        "La progression n'est conservée que jusqu'à la fermeture de cette page : ce navigateur ne garde aucune " +
        "donnée pour elle.",
      mayClear:
        "Ce navigateur peut effacer la progression enregistrée s'il manque de place. Ajoutez le jeu à l'écran " +
        "d'accueil, ou exportez la progression dans les paramètres de temps en temps, pour la garder en sûreté.",
      otherTab:
        "Orbital Bloom est déjà ouvert dans un autre onglet ou une autre fenêtre. Jouer ici plutôt ? Ce qui a " +
        "été joué là-bas est enregistré et vous suit.",
      playHere: "Jouer ici",
      moving: "Transfert du jeu vers cet onglet…",
      noAnswer: "L'autre onglet du jeu ne répond pas. Fermez-le, et le jeu démarrera ici.",
      movedAway: "Orbital Bloom se joue maintenant dans un autre onglet, avec la progression faite ici.",
    },
    de: {
      noWebgl:
        "Orbital Bloom braucht WebGL 2, das dieser Browser nicht bietet. Aktualisiere den Browser oder schalte " +
        "in seinen Einstellungen die Hardwarebeschleunigung ein, und öffne diese Seite dann erneut.",
      stopped: (what) => "Das Spiel wurde wegen eines Fehlers beendet (" + what + "). Lade die Seite neu, um weiterzuspielen.",
      failed: (code) => "Das Spiel konnte nicht starten (Code " + code + "). Die Konsole des Browsers nennt den Grund.",
      ended: "Das Spiel ist beendet. Lade die Seite neu, um wieder zu spielen.",
      notLoaded: (error) => "Das Spiel konnte nicht geladen werden (" + error + "). Prüfe die Verbindung und lade die Seite neu.",
      loading: "Wird geladen…",
      loaded: (got, total) => "Wird geladen… " + mb("de", got) + " von " + mb("de", total) + " MB",
      turn: "dreh dein Handy",
      memoryOnly: "Der Fortschritt bleibt nur erhalten, bis diese Seite geschlossen wird: Dieser Browser speichert keine Daten für sie.",
      mayClear:
        "Dieser Browser löscht den gespeicherten Fortschritt vielleicht, wenn ihm der Platz ausgeht. Füge das Spiel " +
        "zum Startbildschirm hinzu oder exportiere den Fortschritt ab und zu in den Einstellungen, um ihn zu sichern.",
      otherTab:
        "Orbital Bloom ist schon in einem anderen Tab oder Fenster geöffnet. Stattdessen hier spielen? Was dort " +
        "gespielt wurde, ist gespeichert und kommt mit.",
      playHere: "Hier spielen",
      moving: "Das Spiel wechselt in diesen Tab…",
      noAnswer: "Der andere Tab des Spiels antwortet nicht. Schließ ihn, dann startet das Spiel hier.",
      movedAway: "Orbital Bloom läuft jetzt in einem anderen Tab, mit dem Fortschritt von hier.",
    },
    ru: {
      noWebgl:
        "Для Orbital Bloom нужен WebGL 2, а этот браузер его не поддерживает. Обновите браузер или включите " +
        "аппаратное ускорение в его настройках и откройте эту страницу снова.",
      stopped: (what) => "Игра остановилась из-за ошибки (" + what + "). Перезагрузите страницу, чтобы играть снова.",
      failed: (code) => "Игра не смогла запуститься (код " + code + "). Причина указана в консоли браузера.",
      ended: "Игра завершена. Перезагрузите страницу, чтобы играть снова.",
      notLoaded: (error) => "Не удалось загрузить игру (" + error + "). Проверьте подключение и перезагрузите страницу.",
      loading: "Загрузка…",
      loaded: (got, total) => "Загрузка… " + mb("ru", got) + " из " + mb("ru", total) + " МБ",
      turn: "поверните телефон",
      memoryOnly: "Прогресс сохранится только до закрытия этой страницы: этот браузер не хранит для неё данных.",
      mayClear:
        "Этот браузер может стереть сохранённый прогресс, когда ему не хватит места. Добавьте игру на главный " +
        "экран или время от времени экспортируйте прогресс в настройках, чтобы он не пропал.",
      otherTab:
        "Orbital Bloom уже открыт в другой вкладке или окне. Играть здесь? Всё, что сыграно там, сохранено и " +
        "перейдёт сюда.",
      playHere: "Играть здесь",
      moving: "Игра переходит в эту вкладку…",
      noAnswer: "Другая вкладка игры не отвечает. Закройте её, и игра начнётся здесь.",
      movedAway: "Orbital Bloom теперь идёт в другой вкладке, с прогрессом, сделанным здесь.",
    },
    pt: {
      noWebgl:
        "Orbital Bloom precisa de WebGL 2, que este navegador não oferece. Atualize o navegador ou ative a " +
        "aceleração por hardware nas configurações dele e abra esta página de novo.",
      stopped: (what) => "O jogo parou por causa de um erro (" + what + "). Recarregue a página para jogar de novo.",
      failed: (code) => "O jogo não pôde iniciar (código " + code + "). O console do navegador diz o motivo.",
      ended: "O jogo terminou. Recarregue a página para jogar de novo.",
      notLoaded: (error) => "Não foi possível carregar o jogo (" + error + "). Verifique a conexão e recarregue a página.",
      loading: "Carregando…",
      loaded: (got, total) => "Carregando… " + mb("pt", got) + " de " + mb("pt", total) + " MB",
      turn: "gire o celular",
      memoryOnly: "O progresso só é mantido até esta página ser fechada: este navegador não guarda dados para ela.",
      mayClear:
        "Este navegador pode apagar o progresso salvo quando faltar espaço. Adicione o jogo à tela inicial ou " +
        "exporte o progresso nas configurações de vez em quando para mantê-lo seguro.",
      otherTab:
        "Orbital Bloom já está aberto em outra aba ou janela. Jogar aqui? O que foi jogado lá está salvo e vem " +
        "junto.",
      playHere: "Jogar aqui",
      moving: "Passando o jogo para esta aba…",
      noAnswer: "A outra aba do jogo não responde. Feche-a e o jogo começa aqui.",
      movedAway: "Orbital Bloom agora está em outra aba, com o progresso feito aqui.",
    },
    it: {
      noWebgl:
        "Orbital Bloom ha bisogno di WebGL 2, che questo browser non offre. Aggiorna il browser, o attiva " +
        "l'accelerazione hardware nelle sue impostazioni, e riapri questa pagina.",
      stopped: (what) => "Il gioco si è fermato per un errore (" + what + "). Ricarica la pagina per giocare di nuovo.",
      failed: (code) => "Il gioco non è riuscito ad avviarsi (codice " + code + "). La console del browser spiega perché.",
      ended: "Il gioco è terminato. Ricarica la pagina per giocare di nuovo.",
      notLoaded: (error) => "Impossibile caricare il gioco (" + error + "). Controlla la connessione e ricarica la pagina.",
      loading: "Caricamento…",
      loaded: (got, total) => "Caricamento… " + mb("it", got) + " di " + mb("it", total) + " MB",
      turn: "ruota il telefono",
      memoryOnly: "I progressi restano solo finché questa pagina è aperta: questo browser non conserva dati per lei.",
      mayClear:
        "Questo browser potrebbe cancellare i progressi salvati quando resta a corto di spazio. Aggiungi il gioco " +
        "alla schermata Home, o esporta ogni tanto i progressi nelle impostazioni, per tenerli al sicuro.",
      otherTab:
        "Orbital Bloom è già aperto in un'altra scheda o finestra. Giocare qui invece? Quanto giocato lì è " +
        "salvato e viene con te.",
      playHere: "Gioca qui",
      moving: "Spostamento del gioco in questa scheda…",
      noAnswer: "L'altra scheda del gioco non risponde. Chiudila e il gioco partirà qui.",
      movedAway: "Orbital Bloom ora è in un'altra scheda, con i progressi fatti qui.",
    },
    nl: {
      noWebgl:
        "Orbital Bloom heeft WebGL 2 nodig, en deze browser biedt dat niet. Werk de browser bij, of zet " +
        "hardwareversnelling aan in de instellingen ervan, en open deze pagina opnieuw.",
      stopped: (what) => "Het spel is gestopt door een fout (" + what + "). Laad de pagina opnieuw om weer te spelen.",
      failed: (code) => "Het spel kon niet starten (code " + code + "). De console van de browser zegt waarom.",
      ended: "Het spel is afgelopen. Laad de pagina opnieuw om weer te spelen.",
      notLoaded: (error) => "Het spel kon niet worden geladen (" + error + "). Controleer de verbinding en laad de pagina opnieuw.",
      loading: "Laden…",
      loaded: (got, total) => "Laden… " + mb("nl", got) + " van " + mb("nl", total) + " MB",
      turn: "draai je telefoon",
      memoryOnly: "De voortgang blijft alleen bewaard tot deze pagina sluit: deze browser bewaart er geen gegevens voor.",
      mayClear:
        "Deze browser kan de opgeslagen voortgang wissen als de ruimte opraakt. Zet het spel op het beginscherm, " +
        "of exporteer de voortgang af en toe in de instellingen, om hem veilig te houden.",
      otherTab:
        "Orbital Bloom is al open in een ander tabblad of venster. Hier spelen? Wat daar gespeeld is, is " +
        "opgeslagen en komt mee.",
      playHere: "Hier spelen",
      moving: "Het spel gaat naar dit tabblad…",
      noAnswer: "Het andere tabblad van het spel reageert niet. Sluit het, dan start het spel hier.",
      movedAway: "Orbital Bloom speelt nu in een ander tabblad, met de voortgang van hier.",
    },
  };

  // "fr-CA", "pt_BR", "ru" ... to one of the table's codes, as the game reads a locale; else null.
  const known = (locale) => {
    const code = /^[a-z]*/i.exec(String(locale || ""))[0].toLowerCase();
    return code in texts ? code : null;
  };
  const rememberedKey = "orbital-bloom-page-language";
  const remembered = () => {
    try {
      return localStorage.getItem(rememberedKey);
    } catch {
      return null; // storage refused (a private window)
    }
  };
  // The game takes the browser's first language alone, and English for any it is not written in.
  const asked = known(new URLSearchParams(location.search).get("language"));
  let code = asked || known(remembered()) || known((navigator.languages || [])[0] || navigator.language) || "en";

  // Once the game has settled its language (the page calls follow(true) then), its answer holds,
  // which the player's choice in the settings may change later, and is kept for the next visit's
  // first texts unless the address asked for a language.
  let settled = false;
  function follow(now = false) {
    settled = settled || now;
    if (!settled) return code;
    try {
      code = known(Module.ccall("ob_probe_language", "string", [], [])) || "en";
    } catch {
      return code; // the program stopped: its last answer holds
    }
    document.documentElement.lang = code;
    if (!asked) {
      try {
        localStorage.setItem(rememberedKey, code);
      } catch {}
    }
    return code;
  }

  // The text `name`, with its values filled in where it has some.
  function say(name, ...values) {
    const text = texts[follow()][name];
    return typeof text === "function" ? text(...values) : text;
  }

  document.documentElement.lang = code;
  document.querySelector("#turn p").textContent = say("turn");
  document.getElementById("loading-text").textContent = say("loading");
  return { say, follow };
})();
