// The browser tests serve the built site with the project's own server.
export { serve } from "../../tools/web/serve.mjs";
