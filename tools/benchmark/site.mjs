// Measures the site in Chromium beside a bare page, the floor, in the same run, and prints the rows of docs/speed.md.
import {onFreshPhone} from './site/browser.mjs';
import {changes, changingPage, floor, lateGame, lateGames, newGame, openLateGame, regions} from './site/scenes.mjs';
import {printChanges, printLoads, printTaps} from './site/table.mjs';
import {printMemory} from './site_memory.mjs';
import {tapsThrottled} from './site/taps.mjs';

const rounds = 5;

/** What each visit to the game measures, by the row that each figure goes to. A row takes the busiest of its places. */
function visits(slots) {
    const late = regions.map((region, index) => ({
        place: region.name,
        run: () => lateGame(slots[index], region),
        rows: {village: `a late game of ${region.name}, turn 130`, options: 'the options panel over a late game',
               menu: 'the main menu'},
    }));
    const fresh = regions.flatMap(region => [false, true].map(tutorial => ({
        place: region.name,
        run: async () => ({village: await newGame(region, tutorial)}),
        rows: {village: `a new game of ${region.name}, ${tutorial ? 'on the tutorial\'s first hint' : 'no tutorial'}`},
    })));
    return [...late, ...fresh];
}

try {
    const slots = lateGames(process.argv[2]);
    const measured = visits(slots);
    const rows = new Map();
    const floors = [];
    for (let round = 0; round < rounds; ++round) {
        // The floor and the game take turns, so that both meet the same noise.
        for (const visit of measured) {
            floors.push(await floor());
            for (const [key, load] of Object.entries(await visit.run())) {
                const figure = visit.rows[key];
                if (!rows.has(figure))
                    rows.set(figure, {village: key === 'village', places: new Map()});
                const {places} = rows.get(figure);
                places.set(visit.place, [...places.get(visit.place) ?? [], load]);
            }
        }
    }
    printLoads(rows, floors);
    printTaps(await onFreshPhone(async device => {
        await openLateGame(device, slots[0]);
        return tapsThrottled(device);
    }));
    const costs = [];
    for (const [changed, what] of Object.entries(changes))
        costs.push([what, await changingPage(changed)]);
    printChanges(costs);
    await printMemory(slots[0]);
} catch (error) {
    console.error(`benchmark: ${error.message}`);
    process.exitCode = 1;
}
