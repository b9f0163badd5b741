// The check of a link address from the page's settings, on the very string
// that the page opens: http or https only, as the URL parser reads it, with
// no user name or password in it, no loopback or unspecified host, and no
// NUL, control character or blank anywhere in the text.

const LOOPBACK = [/^localhost$/, /\.localhost$/, /^127\./, /^0\.0\.0\.0$/, /^\[::1?\]$/, /^\[::ffff:(7f|127\.)/];

export function safeAddress(text) {
  if (typeof text !== "string" || text.length > 2048 || /[\u0000-\u0020\u007f-\u009f]/.test(text)) return false;
  let url;
  try {
    url = new URL(text);
  } catch {
    return false;
  }
  if (url.protocol !== "http:" && url.protocol !== "https:") return false;
  if (url.username || url.password || text.slice(0, text.indexOf(url.host) + 1).includes("@")) return false;
  const host = url.hostname.toLowerCase();
  return host !== "" && !LOOPBACK.some((r) => r.test(host));
}
