/**
 * A frame's commands as steps, each with what it needs: the texts and pages that its numbers stand for now, since the
 * program may number them afresh before the frame is drawn. `kinds` are the numbers of the kinds of command.
 */
export function readFrame(commands, kinds, texts, pages) {
    let at = 0;
    const next = () => commands[at++];
    const rect = () => ({x: next(), y: next(), width: next(), height: next()});
    const steps = [];
    while (at < commands.length) {
        const kind = next();
        if (kind === kinds.clip) {
            steps.push({clip: rect()});
        } else if (kind === kinds.fill) {
            const [area, color, alpha] = [rect(), next(), next()];
            steps.push({area, color, alpha, opaque: alpha === 1});
        } else if (kind === kinds.text) {
            const [run, x, baseline, alpha] = [texts.get(next()), next(), next(), next()];
            steps.push({run, x, baseline, alpha});
        } else if (kind === kinds.picture) {
            const [picture, page, source, target, mirrored, alpha] =
                [next(), pages.get(next()), rect(), rect(), next() === 1, next()];
            steps.push({picture, page, source, target, mirrored, alpha});
        } else {
            // Read on, the rest of the frame would be numbers out of place.
            throw new Error(`the frame holds a command of an unknown kind, ${kind}`);
        }
    }
    return steps;
}

/** A picture that the program asks to be made ready, in the numbers of a picture command without its kind and alpha. */
export function readPicture([picture, page, ...numbers], pages) {
    const [source, target] = [numbers.slice(0, 4), numbers.slice(4, 8)].map(([x, y, width, height]) => ({
        x, y, width, height,
    }));
    return {picture, page: pages.get(page), source, target, mirrored: numbers[8] === 1};
}
