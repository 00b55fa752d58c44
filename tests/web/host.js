import {once} from 'node:events';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

export const build = fileURLToPath(new URL('../../build', import.meta.url));
export const site = join(build, 'site');

const folder = '/games/kaldermoor/';
const types = {'.html': 'text/html', '.js': 'text/javascript', '.json': 'application/json', '.png': 'image/png'};

/** A plain static host, without compression, that has the site in a subfolder and can be made to fail. */
export class Host {
    /** Every file that was sent: {path, bytes}. */
    sent = [];
    /** Every file that was asked for, in order: {path, byOfflineCopy}. */
    asked = [];
    /** Gives what to send in a file's place, or null to break the connection. */
    alter = (path, content) => content;

    static async start(test) {
        const host = new Host();
        const server = createServer((request, response) => host.#answer(request, response)).listen(0, '127.0.0.1');
        await once(server, 'listening');
        // Debian's Node.js 18 gives nothing back from close().
        test.after(() => {
            server.close();
            server.closeAllConnections();
        });
        host.address = `http://127.0.0.1:${server.address().port}${folder}`;
        return host;
    }

    async #answer(request, response) {
        const path = request.url.split('?')[0].slice(folder.length) || 'index.html';
        // The service worker's requests name it as their referrer.
        const byOfflineCopy = /service_worker\.js/.test(request.headers.referer);
        this.asked.push({path, byOfflineCopy});
        const file = await readFile(join(site, path)).catch(() => null);
        const content = file && await this.alter(path, file, byOfflineCopy);
        if (!file)
            return response.writeHead(404).end();
        if (!content)
            return response.destroy();
        this.sent.push({path, bytes: content.length});
        response.writeHead(200, {'Content-Type': types[extname(path)] ?? 'application/octet-stream'}).end(content);
    }
}
