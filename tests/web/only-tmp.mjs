import { killsSurviveEveryEnding } from "./saves.mjs";
try { console.log(await killsSurviveEveryEnding(process.argv[2], () => {})); } catch (e) { console.log("FAIL", e.message); }
