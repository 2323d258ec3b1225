// The design kept: the design shown is the page's address
// ("#T50-2/22/4700") and is kept in the browser's storage; the designer
// starts at the address's design, or without one at the one shown last.
// The start design has no address. And the address copied to send it.
'use strict';

// createKeptDesign({ notice(text, seconds) }): kept() is the design to start
// at ('' for none), keep(address) keeps the one shown, copyLink() copies
// the address.
window.createKeptDesign = function createKeptDesign(parts) {
  const notice = parts.notice;
  const kNoticeSeconds = 4;
  const kStoredDesign = 'kestravo-design';

  // The workbench's addresses (#workbench…, workbench.js) name no design.
  const workbenchAddress = () => /^#workbench(\?|$)/.test(location.hash);

  function addressDesign() {
    if (workbenchAddress()) return '';
    try { return decodeURIComponent(location.hash.slice(1)); } catch (err) { return location.hash.slice(1); }
  }

  function keptDesign() {
    const inAddress = addressDesign();
    if (inAddress) return inAddress;
    try { return localStorage.getItem(kStoredDesign) || ''; } catch (err) { return ''; }
  }

  function keepDesign(address) {
    const page = location.pathname + location.search;
    if (!workbenchAddress() && addressDesign() !== address) history.replaceState(history.state, '', address ? page + '#' + address : page);
    try {
      if (address) localStorage.setItem(kStoredDesign, address);
      else localStorage.removeItem(kStoredDesign);
    } catch (err) { /* storage refused: the address alone keeps it */ }
    window.kestravoDesign = address;
  }

  // A link copied, as the browser's clipboard allows: the clipboard API
  // where the page is a secure one, else a selection copied.
  function copyLink() {
    const link = location.href;
    const copied = () => notice('Link copied: ' + link, kNoticeSeconds);
    const bySelection = () => {
      const field = document.createElement('textarea');
      field.value = link;
      field.setAttribute('readonly', '');
      field.className = 'offscreen';
      document.body.appendChild(field);
      field.select();
      const done = document.execCommand('copy');
      field.remove();
      if (done) copied(); else notice('The link is ' + link, 2 * kNoticeSeconds);
    };
    if (navigator.clipboard && window.isSecureContext) navigator.clipboard.writeText(link).then(copied, bySelection);
    else bySelection();
  }

  return { kept: keptDesign, keep: keepDesign, copyLink: copyLink };
};
